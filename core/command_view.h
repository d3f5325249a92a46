#pragma once

#include <string_view>

#include "fields.h"

namespace tikora {

// All the generate command needs from whoever runs it: the four exercise
// fields to read, and a status line for every outcome.
class CommandView : public Fields {
 public:
  virtual void setStatus(std::string_view text) = 0;
};

}  // namespace tikora
