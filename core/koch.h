#pragma once

#include <string>
#include <string_view>

namespace tikora {

// The Koch order of letters and digits: a learner starts with the first two
// and adds one at a time.
inline constexpr std::string_view kKochOrder = "KMURESNAPTLWIJZFOYVG5Q92H38B47C1D60X";

// The distinct letters (as capitals) and digits of `set`, in their order;
// anything else is left out.
std::string alphabetOf(std::string_view set);

}  // namespace tikora
