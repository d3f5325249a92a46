#pragma once

#include <string>

namespace tikora {

// The embedded media player, as the program uses it.
class Player {
 public:
  virtual ~Player() = default;
  // Loads a file by name and starts playing it; the empty name releases the
  // current file, after which the player holds no descriptor of it.
  virtual void carica(const std::string& nome) = 0;
};

}  // namespace tikora
