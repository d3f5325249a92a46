#pragma once

#include <string>

#include "generator.h"

namespace tikora {

// The group draw of --text: keys `text` (words of A to Z and 0 to 9, each
// followed by one space) in place of random groups, drawing no random number
// and ignoring the groups value.
Generator::GroupDraw fixedTextDraw(std::string text);

}  // namespace tikora
