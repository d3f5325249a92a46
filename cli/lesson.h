#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "koch.h"
#include "options.h"
#include "outcome.h"

namespace tikora {

// What tikora-gen's lesson options ask for.
struct Lesson {
  std::string alphabet;  // the characters to draw from; empty: the program's own draw
  std::optional<double> effectiveCpm;
};

// Which lesson option's value is out of range.
enum class LessonProblem { None, KochLesson, Characters, EffectiveSpeed };
using LessonOutcome = Outcome<LessonProblem>;

// The message in Italian for a refused lesson option; empty for none.
std::string lessonMessage(const LessonOutcome& outcome);

struct LessonReading {
  LessonOutcome outcome;
  Lesson lesson;             // what the options ask for, when the outcome is ok
  std::string refused;       // a character of --chars without a code
  std::size_t kochSize = 0;  // the characters of the Koch order in use
};

// The message for a refused lesson reading, with the character or range
// it concerns.
std::string lessonMessage(const LessonReading& reading);

// Checks the lesson options' values, in the order --koch, --chars,
// --effective-cpm.
LessonReading readLesson(const GenOptions& o);

}  // namespace tikora
