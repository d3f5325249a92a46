/*
 * Judges whether a result or a drill read back could have happened: resultProblem and drillProblem
 * each return the message of the first check that fails, in the learner's language, or an empty
 * string when all pass. Both begin with readableUtcTime, which reads the fixed twenty-character
 * time field by field through digits, with daysIn bounding the day.
 */
#include "pending_check.h"

#include <cmath>

#include "lesson_proposal.h"
#include "translation.h"

namespace tikora {
namespace {

// The speeds the program plays (timing.h): the characters' from 20 to 550
// characters per minute, the effective one from 5.
constexpr double kLowestCpm = 20;
constexpr double kLowestEffectiveCpm = 5;
constexpr double kHighestCpm = 550;

// Reads `count` characters from `from` as a decimal number; false on a non-digit or a value
// outside low to high.
bool digits(std::string_view s, std::size_t from, std::size_t count, int low, int high,
            int& value) {
  value = 0;
  for (char c : s.substr(from, count)) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return value >= low && value <= high;
}

int daysIn(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // month must be 1 to 12: the month's own check in readableUtcTime runs first, and && never
  // reaches daysIn after it fails.
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// std::isfinite turns away NaN and both infinities, which >= alone would not do for positive
// infinity.
bool finiteAtLeast(double value, double low) { return std::isfinite(value) && value >= low; }

}  // namespace

bool readableUtcTime(std::string_view s) {
  int year = 0, month = 0, day = 0, unused = 0;
  // The size check comes first so every index below exists; the day's upper bound depends on the
  // year and month read before it, so a February 29 passes only in a leap year.
  return s.size() == 20 && digits(s, 0, 4, 1900, 9999, year) && s[4] == '-' &&
         digits(s, 5, 2, 1, 12, month) && s[7] == '-' &&
         digits(s, 8, 2, 1, daysIn(year, month), day) && s[10] == 'T' &&
         digits(s, 11, 2, 0, 23, unused) && s[13] == ':' && digits(s, 14, 2, 0, 59, unused) &&
         s[16] == ':' && digits(s, 17, 2, 0, 59, unused) && s[19] == 'Z';
}

std::string resultProblem(const PracticeRecord& r) {
  const PracticeSettings& s = r.settings;
  const PracticeCounts& c = r.counts;
  if (!readableUtcTime(r.dateTimeUtc))
    return translated("PendingCheck", "la data non si legge come data e ora UTC");
  if (!finiteAtLeast(r.errorRate, 0))
    return translated("PendingCheck",
                      "la percentuale di errori non è un numero finito positivo o zero");
  for (std::int64_t count :
       {c.sent, c.correct, c.substituted, c.dropped, c.extra, c.groups, c.perfectGroups})
    if (count < 0) return translated("PendingCheck", "un conteggio è negativo");
  if (c.correct > c.sent)
    return translated("PendingCheck", "i caratteri esatti sono più di quelli inviati");
  // Each sent character counts once as correct, substituted or dropped, and extras stay outside
  // sent: sent 10 passes with 7, 2 and 1 but not with 7, 2 and 2.
  if (c.correct + c.substituted + c.dropped != c.sent)
    return translated("PendingCheck",
                      "esatti, sostituiti e mancanti non fanno il numero dei caratteri inviati");
  if (c.perfectGroups > c.groups)
    return translated("PendingCheck", "i gruppi perfetti sono più dei gruppi");
  for (const CharacterTally& t : r.characters)
    if (t.sent < 0 || t.errors < 0 || t.errors > t.sent)
      return translated("PendingCheck", "un carattere ha errori negativi o più errori che invii");
  // The ranges are negated so that a NaN speed, for which every comparison is false, is refused
  // too.
  if (!(s.characterCpm >= kLowestCpm && s.characterCpm <= kHighestCpm))
    return translated("PendingCheck",
                      "la velocità dei caratteri non è fra 20 e 550 caratteri al minuto");
  if (!(s.effectiveCpm >= kLowestEffectiveCpm && s.effectiveCpm <= kHighestCpm))
    return translated("PendingCheck",
                      "la velocità effettiva non è fra 5 e 550 caratteri al minuto");
  // Only a Koch set's lesson is checked, and it must lie from 2 to kLastKochLesson.
  if (s.characters.kind == CharacterSetKind::Koch &&
      (s.characters.kochLesson < 2 || s.characters.kochLesson > kLastKochLesson))
    return translated("PendingCheck", "la lezione Koch non esiste");
  if (s.groups < 0 || !finiteAtLeast(s.frequencyHz, 0) || !finiteAtLeast(s.riseFallMs, 0))
    return translated("PendingCheck",
                      "gruppi, tono o salita non sono numeri finiti positivi o zero");
  return {};
}

std::string drillProblem(const RecognitionSession& session) {
  if (!readableUtcTime(session.dateTimeUtc))
    return translated("PendingCheck", "la data non si legge come data e ora UTC");
  for (const RecognitionAnswer& a : session.answers)
    if (!finiteAtLeast(a.ms, 0))
      return translated("PendingCheck",
                        "un tempo di risposta non è un numero finito positivo o zero");
  return {};
}

}  // namespace tikora
