#pragma once

#include <string>

#include "generator.h"

namespace tikora {

// The group draw of --text: keys `text` (keyed words, signs.h, each followed
// by one space) in place of random groups, drawing no random number
// and ignoring the groups value.
Generator::GroupDraw fixedTextDraw(std::string text);

}  // namespace tikora
