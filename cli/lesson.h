#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "koch.h"
#include "options.h"

namespace tikora {

// What tikora-gen's lesson options ask for.
struct Lesson {
  std::string alphabet;  // the characters to draw from; empty: the program's own draw
  std::optional<double> effectiveCpm;
};

// Checks the lesson options' values. A value out of range gives no lesson
// and a message in Italian in `error`.
std::optional<Lesson> readLesson(const GenOptions& o, std::string& error);

}  // namespace tikora
