#include "recent_errors.h"

#include <algorithm>
#include <map>

namespace tikora {
namespace {

struct Window {
  std::size_t sessions = 0;
  std::int64_t sent = 0;
  std::int64_t errors = 0;
};

}  // namespace

std::vector<CharacterErrorRate> recentErrorRates(const std::vector<PracticeRecord>& history,
                                                 std::size_t sessions) {
  std::map<char, Window> windows;
  for (auto record = history.rbegin(); record != history.rend(); ++record) {
    for (const CharacterTally& tally : record->characters) {
      if (tally.sent <= 0) continue;
      Window& window = windows[tally.character];
      if (window.sessions == sessions) continue;
      ++window.sessions;
      window.sent += tally.sent;
      window.errors += tally.errors;
    }
  }
  std::vector<CharacterErrorRate> rates;
  for (const auto& [character, window] : windows) {
    if (window.sessions == 0) continue;
    rates.push_back({character, window.sent, window.errors,
                     static_cast<double>(window.errors) / static_cast<double>(window.sent)});
  }
  return rates;
}

std::vector<CharacterErrorRate> weakestCharacters(const std::vector<PracticeRecord>& history,
                                                  std::size_t count) {
  std::vector<CharacterErrorRate> rates = recentErrorRates(history);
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
