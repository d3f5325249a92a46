#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "options.h"

namespace tikora {

// The Koch order of letters and digits: a learner starts with the first two
// and adds one at a time.
inline constexpr std::string_view kKochOrder = "KMURESNAPTLWIJZFOYVG5Q92H38B47C1D60X";

// What tikora-gen's lesson options ask for.
struct Lesson {
  std::string alphabet;  // the characters to draw from; empty: the program's own draw
  std::optional<double> effectiveCpm;
};

// Checks the lesson options' values. A value out of range gives no lesson
// and a message in Italian in `error`.
std::optional<Lesson> readLesson(const GenOptions& o, std::string& error);

// The distinct letters (as capitals) and digits of `set`, in their order;
// anything else is left out.
std::string alphabetOf(std::string_view set);

}  // namespace tikora
