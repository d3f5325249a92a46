#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "practice_record.h"

namespace tikora {

// A character's recent error rate is counted over the last sessions that
// sent it, at most this many: a character practised long ago keeps the rate
// it had then, and a weakness fades after ten good sessions with it.
inline constexpr std::size_t kRecentSessions = 10;

struct CharacterErrorRate {
  char character = 0;
  std::int64_t sent = 0;
  std::int64_t errors = 0;
  double rate = 0;  // errors / sent
  bool operator==(const CharacterErrorRate&) const = default;
};

// The recent error rate of every character the history ever sent, in
// character order. The history is oldest first.
std::vector<CharacterErrorRate> recentErrorRates(const std::vector<PracticeRecord>& history,
                                                 std::size_t sessions = kRecentSessions);

// The characters with the highest recent error rates, at most `count`,
// highest first (then more errors first, then character order); characters
// without recent errors are left out.
std::vector<CharacterErrorRate> weakestCharacters(const std::vector<PracticeRecord>& history,
                                                  std::size_t count);

}  // namespace tikora
