#include "lesson.h"

#include <cmath>

#include "number.h"

namespace tikora {

std::string lessonMessage(const LessonOutcome& outcome) {
  switch (outcome.problem) {
    case LessonProblem::None:
      break;
    case LessonProblem::KochLesson:
      return "Lezione Koch errata: da 2 a 36 caratteri";
    case LessonProblem::Characters:
      return "Caratteri della lezione errati: almeno due lettere o cifre diverse";
    case LessonProblem::EffectiveSpeed:
      return "Velocità effettiva errata: da 5 alla velocità dei caratteri";
  }
  return {};
}

LessonReading readLesson(const GenOptions& o) {
  Lesson lesson;
  if (o.koch) {
    const double n = textToNumber(*o.koch);
    if (!(n >= 2 && n <= static_cast<double>(kKochOrder.size())))
      return {{LessonProblem::KochLesson}, {}};
    lesson.alphabet = kKochOrder.substr(0, static_cast<std::size_t>(std::floor(n)));
  }
  if (o.chars) {
    lesson.alphabet = alphabetOf(*o.chars);
    if (lesson.alphabet.size() < 2) return {{LessonProblem::Characters}, {}};
  }
  if (o.effectiveCpm) {
    const double e = textToNumber(*o.effectiveCpm);
    // A speed out of its own range is refused by the speed check.
    const double cpm = textToNumber(o.cpm);
    if (!(e >= 5 && e <= (cpm >= 20 && cpm <= 550 ? cpm : 550)))
      return {{LessonProblem::EffectiveSpeed}, {}};
    lesson.effectiveCpm = e;
  }
  return {{}, lesson};
}

}  // namespace tikora
