/*
 * Checks tikora-gen's lesson options and turns their values into the alphabet and effective speed
 * the exercise is drawn with, or into a refusal. readLesson stops at the first refused option, and
 * lessonMessage words it, naming the character or range concerned.
 */
#include "lesson.h"

#include <cmath>
#include <set>

#include "character_name.h"

#include "number.h"
#include "signs.h"
#include "translation.h"

namespace tikora {
namespace {

// The sounds of the characters of `alphabet`: × and X, <AR> and +, <BT>
// and =, <KN> and ( are keyed alike and are not two characters to tell
// apart.
std::size_t distinctSounds(std::string_view alphabet) {
  std::set<char> sounds;
  // A character with a sound twin counts as its twin, so × and X together make one sound, not two.
  for (char c : alphabet) sounds.insert(soundTwin(c) != 0 ? soundTwin(c) : c);
  return sounds.size();
}

}  // namespace

std::string lessonMessage(const LessonOutcome& outcome) {
  switch (outcome.problem) {
    case LessonProblem::None:
      break;
    case LessonProblem::KochLesson:
      return translated("Lesson", "Lezione Koch errata: da 2 a 36 caratteri");
    case LessonProblem::Characters:
      return translated("Lesson", "Caratteri della lezione errati: almeno due caratteri diversi");
    case LessonProblem::EffectiveSpeed:
      return translated("Lesson", "Velocità effettiva errata: da 5 alla velocità dei caratteri");
  }
  return {};
}

std::string lessonMessage(const LessonReading& reading) {
  std::string message = lessonMessage(reading.outcome);
  // Under the extended order the top of the range is that order's size, not the one in the fixed
  // message.
  if (reading.outcome.problem == LessonProblem::KochLesson && reading.kochSize != kKochOrder.size())
    message = withArgs(translated("Lesson", "Lezione Koch errata: da 2 a %1 caratteri"),
                       {std::to_string(reading.kochSize)});
  if (!reading.refused.empty())
    message = withArgs(
        translated("Lesson", "Caratteri della lezione errati: «%1» non ha un codice Morse"),
        {characterName(reading.refused)});
  return message;
}

LessonReading readLesson(const GenOptions& o) {
  Lesson lesson;
  const std::string_view order = o.extendedKoch ? kExtendedKochOrder : kKochOrder;
  if (o.koch) {
    const double n = textToNumber(*o.koch);
    if (!(n >= 2 && n <= static_cast<double>(order.size())))
      return {{LessonProblem::KochLesson}, {}, {}, order.size()};
    // n is floored after the range check: --koch 5.9 takes the first five characters of the order.
    lesson.alphabet = order.substr(0, static_cast<std::size_t>(std::floor(n)));
  }
  if (o.chars) {
    std::string refused;
    lesson.alphabet = signAlphabetOf(*o.chars, refused).value_or("");
    // An alphabet signAlphabetOf cannot give becomes empty and, like one of a single sound, is
    // refused; refused carries any character it named.
    if (distinctSounds(lesson.alphabet) < 2) return {{LessonProblem::Characters}, {}, refused, 0};
  }
  if (o.effectiveCpm) {
    const double e = textToNumber(*o.effectiveCpm);
    // A speed out of its own range is refused by the speed check.
    const double cpm = textToNumber(o.cpm);
    // The top is --cpm when that lies in 20 to 550, else 550: with --cpm 100 an E of 120 is
    // refused, and a NaN E fails both comparisons.
    if (!(e >= 5 && e <= (cpm >= 20 && cpm <= 550 ? cpm : 550)))
      return {{LessonProblem::EffectiveSpeed}, {}, {}, 0};
    lesson.effectiveCpm = e;
  }
  return {{}, lesson, {}, 0};
}

}  // namespace tikora
