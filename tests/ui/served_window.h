#pragma once

#include <functional>
#include <utility>

#include "program_services.h"
#include "tikora_window.h"

namespace tikora::test {

// The main window on the program's own services, made with the window and
// gone with it, as the program's main makes them.
class ServedWindow : private ProgramServices, public Tikora {
 public:
  explicit ServedWindow(std::function<void()> endProgram)
      : Tikora(services(), std::move(endProgram)) {}
};

}  // namespace tikora::test
