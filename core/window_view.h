#pragma once

#include "command_view.h"
#include "exercise_windows.h"

namespace tikora {

// The main window as the generate command sees it: its fields and status
// line, and the windows that show the exercise.
class WindowView : public CommandView, public ExerciseWindows {};

}  // namespace tikora
