#pragma once

#include <string>

#include "player.h"

namespace tikora {

// What only the windows do with an exercise: the player strip loads it (and
// lets it go while a new one is written), the keyboard queue gets its Up
// arrows, the groups window shows the groups at their height.
class ExerciseWindows : public Player {
 public:
  // Queues presses of the Up arrow to the focused widget, not awaited.
  virtual void postUpArrows(int count) = 0;
  virtual void setGroupsLabel(const std::string& text) = 0;
  virtual void setGroupsHeight(float twips) = 0;
};

}  // namespace tikora
