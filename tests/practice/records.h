#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "practice_record.h"

namespace tikora::test {

// An exercise of Koch lesson `lesson` (0 for all characters, -1 for a
// chosen set) with the given counts.
inline PracticeRecord exercise(int lesson, std::int64_t sent, std::int64_t substituted,
                               std::int64_t dropped = 0, std::int64_t extra = 0) {
  PracticeRecord r;
  r.dateTimeUtc = "2026-12-17T02:30:00Z";
  if (lesson > 0) r.settings.characters = {CharacterSetKind::Koch, lesson, {}};
  if (lesson < 0) r.settings.characters = {CharacterSetKind::Custom, 0, "KMRS"};
  r.settings.characterCpm = 100;
  r.settings.effectiveCpm = 60;
  r.settings.groups = static_cast<int>(sent / 5);
  r.settings.frequencyHz = 700;
  r.settings.riseFallMs = 5;
  r.counts = {sent, sent - substituted - dropped, substituted, dropped, extra, sent / 5, 0};
  r.errorRate =
      sent > 0 ? static_cast<double>(substituted + dropped + extra) / static_cast<double>(sent) : 0;
  return r;
}

// An exercise that sent these characters, each with its count of errors.
inline PracticeRecord exerciseOf(std::vector<CharacterTally> characters) {
  PracticeRecord r = exercise(0, 0, 0);
  for (const CharacterTally& t : characters) {
    r.counts.sent += t.sent;
    r.counts.substituted += t.errors;
  }
  r.counts.correct = r.counts.sent - r.counts.substituted;
  r.characters = std::move(characters);
  return r;
}

}  // namespace tikora::test
