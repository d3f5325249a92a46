#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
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

// The recent error rates kept up to date one exercise at a time: each
// character keeps its last `sessions` tallies, so adding an exercise costs
// only its own characters, however long the history.
class RecentErrors {
 public:
  explicit RecentErrors(std::size_t sessions = kRecentSessions) : sessions_(sessions) {}

  // Adds the newest exercise.
  void add(const PracticeRecord& record);
  // The recent error rate of every character sent so far, in character order.
  std::vector<CharacterErrorRate> rates() const;

 private:
  struct Window {
    std::deque<CharacterTally> tallies;  // oldest first
    std::int64_t sent = 0;
    std::int64_t errors = 0;
  };
  std::size_t sessions_;
  std::array<Window, 256> windows_;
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
// The same, from the recent rates.
std::vector<CharacterErrorRate> weakestCharacters(std::vector<CharacterErrorRate> rates,
                                                  std::size_t count);

}  // namespace tikora
