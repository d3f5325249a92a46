#pragma once

#include <cstdint>
#include <string_view>

namespace tikora {

// Elements of a character in International Morse code, '.' for a dot and '-'
// for a dash: A to Z, 0 to 9 and the signs of signs.h; empty for anything
// else.
std::string_view morse(char c);

// Length of a character in units, without the silence that follows it: 1 per
// dot, 3 per dash and 1 per silence between two of its elements.
int unitaCarattere(std::string_view elements);

// Length in units of a groups text as the keyer writes it: every character
// with its three units of silence, four more units for every space.
std::int64_t unitaTesto(std::string_view text);

}  // namespace tikora
