#pragma once

#include <string>
#include <string_view>

namespace tikora {

// A character of the user's text (one UTF-8 character, or a stray byte) as
// a message names it: itself when it can be seen, else its code point,
// such as "U+00A0" for a no-break space or "U+FEFF" for a byte-order mark
// (a blank, a control or a format character would print as nothing), or
// "0xE8" for a byte that is not UTF-8.
std::string characterName(std::string_view character);

}  // namespace tikora
