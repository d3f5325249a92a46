#include "copy_score.h"

#include <algorithm>
#include <map>
#include <utility>

namespace tikora {

CopyScore scoreCopy(const CopyText& sent, const CopyText& copy, const std::vector<Step>& steps) {
  CopyScore score;
  score.sent = sent.size();
  score.groups = sent.groups();
  std::vector<bool> spoilt(static_cast<std::size_t>(sent.groups()), false);
  std::map<std::pair<char32_t, char32_t>, std::int64_t> pairs;
  std::int32_t lastSent = -1;  // the sent character of the latest step that has one
  for (const Step& step : steps) {
    if (step.kind == StepKind::match) {
      ++score.correct;
    } else if (step.kind == StepKind::extra) {
      ++score.extra;
      ++pairs[{0, copy.symbols[step.copy]}];
      // Added between two characters of one group: that group is not perfect.
      if (lastSent >= 0 && lastSent + 1 < sent.size() &&
          sent.groupOf(lastSent) == sent.groupOf(lastSent + 1))
        spoilt[sent.groupOf(lastSent)] = true;
    } else {
      const std::int32_t group = sent.groupOf(step.sent);
      spoilt[group] = true;
      const bool dropped = step.kind == StepKind::dropped;
      ++(dropped ? score.dropped : score.substituted);
      ++pairs[{sent.symbols[step.sent], dropped ? 0 : copy.symbols[step.copy]}];
      const std::int32_t position = step.sent - sent.groupStarts[group];
      if (position < 5) ++score.byPosition[position];
      ++score.byThird[static_cast<std::size_t>(std::int64_t{step.sent} * 3 / sent.size())];
    }
    if (step.sent >= 0) lastSent = step.sent;
  }
  score.perfectGroups = std::count(spoilt.begin(), spoilt.end(), false);
  const std::int64_t errors = score.substituted + score.dropped + score.extra;
  score.cer =
      static_cast<double>(errors) / static_cast<double>(std::max<std::int64_t>(1, score.sent));
  for (const auto& [pair, count] : pairs)
    score.confusions.push_back({pair.first, pair.second, count});
  std::stable_sort(score.confusions.begin(), score.confusions.end(),
                   [](const Confusion& a, const Confusion& b) { return a.count > b.count; });
  return score;
}

CopyComparison compareCopy(std::string_view sent, std::string_view copy) {
  CopyComparison out{readCopyText(sent), readCopyText(copy), {}, {}};
  out.steps = align(out.sent, out.copy);
  out.score = scoreCopy(out.sent, out.copy, out.steps);
  return out;
}

}  // namespace tikora
