// tikora-gen's lesson options: which characters, which effective speed.
#include "lesson.h"

#include <gtest/gtest.h>

namespace tikora {
namespace {

// One table row: the option texts handed to readLesson, then the alphabet and effective speed
// expected back.
struct LessonCase {
  const char* koch;  // nullptr: option not given
  const char* chars;
  const char* effective;
  const char* cpm;
  const char* alphabet;  // nullptr: refused
  // Compared with effectiveCpm.value_or(0), so 0 also covers a reading with no effective speed.
  double effectiveCpm;   // 0: none
};

TEST(Lesson, ReadsOrRefusesEachOption) {
  // Koch rows: "2" gives KM and "5.9" gives five characters, so a fraction is cut down; "1.99" and
  // "36.5" fall outside the accepted range.
  const LessonCase cases[] = {
      {nullptr, nullptr, nullptr, "35", "", 0},
      {"2", nullptr, nullptr, "35", "KM", 0},
      {"5.9", nullptr, nullptr, "35", "KMURE", 0},
      {"36", nullptr, nullptr, "35", "KMURESNAPTLWIJZFOYVG5Q92H38B47C1D60X", 0},
      {"1.99", nullptr, nullptr, "35", nullptr, 0},
      {"36.5", nullptr, nullptr, "35", nullptr, 0},
      {"abc", nullptr, nullptr, "35", nullptr, 0},
      {nullptr, "ab", nullptr, "35", "AB", 0},
      {nullptr, "k m, 5?", nullptr, "35", "KM,5?", 0},  // signs have codes too
      {nullptr, "aA!", nullptr, "35", nullptr, 0},      // one character, twice
      {nullptr, "", nullptr, "35", nullptr, 0},
      {nullptr, nullptr, "5", "35", "", 5},
      {nullptr, nullptr, "35", "35", "", 35},
      {nullptr, nullptr, "4.9", "35", nullptr, 0},
      {nullptr, nullptr, "35.1", "35", nullptr, 0},
      {nullptr, nullptr, "30,5", "35", "", 30},
      // a speed out of its range is refused by its own check: up to 550 here
      {nullptr, nullptr, "550", "abc", "", 550},
      {nullptr, nullptr, "550.5", "600", nullptr, 0},
      {"3", nullptr, "20", "40", "KMU", 20},
  };
  for (const LessonCase& c : cases) {
    GenOptions o;
    o.cpm = c.cpm;
    if (c.koch) o.koch = c.koch;
    if (c.chars) o.chars = c.chars;
    // Options a row leaves as nullptr keep GenOptions' defaults.
    if (c.effective) o.effectiveCpm = c.effective;
    const LessonReading reading = readLesson(o);
    // Names the row in each failure, with '-' for an option not given.
    const std::string what = std::string(c.koch ? c.koch : "-") + " " + (c.chars ? c.chars : "-") +
                             " " + (c.effective ? c.effective : "-") + " " + c.cpm;
    // ASSERT stops the whole test at the first row whose outcome differs, so later rows go
    // unchecked.
    ASSERT_EQ(reading.outcome.ok(), c.alphabet != nullptr) << what;
    // A message is expected exactly when the options are refused.
    EXPECT_EQ(lessonMessage(reading.outcome).empty(), c.alphabet != nullptr) << what;
    if (!reading.outcome.ok()) continue;
    EXPECT_EQ(reading.lesson.alphabet, c.alphabet) << what;
    EXPECT_EQ(reading.lesson.effectiveCpm.value_or(0), c.effectiveCpm) << what;
  }
}

}  // namespace
}  // namespace tikora
