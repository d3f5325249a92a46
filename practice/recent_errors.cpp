/*
 * Keeps, for each character, a sliding window of its last per-exercise tallies with running sums,
 * so rates update one exercise at a time. Records go through add oldest first, rates reads the
 * windows, and weakestCharacters filters and ranks what rates gives.
 */
#include "recent_errors.h"

#include <algorithm>

namespace tikora {

void RecentErrors::add(const PracticeRecord& record) {
  for (const CharacterTally& tally : record.characters) {
    // Tallies with nothing sent are skipped, which keeps window.sent above zero for the division
    // in rates; with zero sessions nothing is kept.
    if (tally.sent <= 0 || sessions_ == 0) continue;
    Window& window = windows_[static_cast<unsigned char>(tally.character)];
    window.tallies.push_back(tally);
    window.sent += tally.sent;
    window.errors += tally.errors;
    // Past the limit the oldest tally leaves and its counts come off the sums; with 10 sessions,
    // the 11th push drops the first.
    if (window.tallies.size() > sessions_) {
      window.sent -= window.tallies.front().sent;
      window.errors -= window.tallies.front().errors;
      window.tallies.pop_front();
    }
  }
}

std::vector<CharacterErrorRate> RecentErrors::rates() const {
  std::vector<CharacterErrorRate> rates;
  // In the order of plain char, as the characters compare.
  for (int c = -128; c < 128; ++c) {
    const Window& window = windows_[static_cast<unsigned char>(c)];
    if (window.tallies.empty()) continue;
    rates.push_back({static_cast<char>(c), window.sent, window.errors,
                     static_cast<double>(window.errors) / static_cast<double>(window.sent)});
  }
  return rates;
}

std::vector<CharacterErrorRate> recentErrorRates(const std::vector<PracticeRecord>& history,
                                                 std::size_t sessions) {
  RecentErrors recent(sessions);
  for (const PracticeRecord& record : history) recent.add(record);
  return recent.rates();
}

std::vector<CharacterErrorRate> weakestCharacters(const std::vector<PracticeRecord>& history,
                                                  std::size_t count) {
  return weakestCharacters(recentErrorRates(history), count);
}

std::vector<CharacterErrorRate> weakestCharacters(std::vector<CharacterErrorRate> rates,
                                                  std::size_t count) {
  // Characters without recent errors go before sorting; stable_sort keeps the character order from
  // rates for full ties.
  std::erase_if(rates, [](const CharacterErrorRate& r) { return r.errors <= 0; });
  std::stable_sort(rates.begin(), rates.end(),
                   [](const CharacterErrorRate& a, const CharacterErrorRate& b) {
                     if (a.rate != b.rate) return a.rate > b.rate;
                     return a.errors > b.errors;
                   });
  if (rates.size() > count) rates.resize(count);
  return rates;
}

}  // namespace tikora
