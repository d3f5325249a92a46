#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tikora {

// The Koch order of letters and digits: a learner starts with the first two
// and adds one at a time.
inline constexpr std::string_view kKochOrder = "KMURESNAPTLWIJZFOYVG5Q92H38B47C1D60X";

// The extended order: the 36 as above, then the punctuation and prosigns
// met most on the air: . , ? / = AR SK KN BK (as keyed bytes, signs.h). BT
// is not added: it sounds as "=".
inline constexpr std::string_view kExtendedKochOrder =
    "KMURESNAPTLWIJZFOYVG5Q92H38B47C1D60X.,?/=\x10\x11\x13\x14";

// The distinct characters (signs.h) of `set`, in their order, blanks left
// out; empty, with `refused` naming it, when one has no code.
std::optional<std::string> signAlphabetOf(std::string_view set, std::string& refused);

// The distinct letters (as capitals) and digits of `set`, in their order;
// anything else is left out.
std::string alphabetOf(std::string_view set);

}  // namespace tikora
