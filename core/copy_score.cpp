#include "copy_score.h"

#include "alignment_mirror.h"

#include <algorithm>
#include <map>
#include <utility>

namespace tikora {
namespace {

// Confusions of equal count are listed in the order of their characters,
// the missing character first.
struct ConfusionOrder {
  static std::uint64_t rank(char32_t c) { return c == kNoCharacter ? 0 : std::uint64_t{c} + 1; }
  bool operator()(const std::pair<char32_t, char32_t>& a,
                  const std::pair<char32_t, char32_t>& b) const {
    return std::pair(rank(a.first), rank(a.second)) < std::pair(rank(b.first), rank(b.second));
  }
};

// For each group of `text`, the sent text (`sentSide`) or the copy, whether
// it was dropped or added whole: none of its characters has a partner in the
// other text.
std::vector<bool> wholeGroups(const CopyText& text, const std::vector<Step>& steps, bool sentSide) {
  std::vector<std::int32_t> alone(static_cast<std::size_t>(text.groups()), 0);
  for (const Step& step : steps)
    if (const std::int32_t at = sentSide ? step.sent : step.copy;
        at >= 0 && (step.sent < 0 || step.copy < 0))
      ++alone[text.groupOf(at)];
  std::vector<bool> whole(alone.size());
  for (std::int32_t g = 0; g < text.groups(); ++g)
    whole[g] = alone[g] == text.groupEnd(g) - text.groupStarts[g];
  return whole;
}

}  // namespace

CopyScore scoreCopy(const CopyText& sent, const CopyText& copy, const std::vector<Step>& steps) {
  CopyScore score;
  score.sent = sent.size();
  score.groups = sent.groups();
  const std::vector<bool> droppedGroup = wholeGroups(sent, steps, true);
  const std::vector<bool> extraGroup = wholeGroups(copy, steps, false);
  score.droppedGroups = std::count(droppedGroup.begin(), droppedGroup.end(), true);
  score.extraGroups = std::count(extraGroup.begin(), extraGroup.end(), true);

  std::vector<bool> spoilt(static_cast<std::size_t>(sent.groups()), false);
  std::vector<std::int32_t> partner(static_cast<std::size_t>(copy.size()), -1);
  for (const Step& step : steps)
    if (step.sent >= 0 && step.copy >= 0) partner[step.copy] = step.sent;
  std::map<std::pair<char32_t, char32_t>, std::int64_t, ConfusionOrder> pairs;
  std::int32_t lastSent = -1;  // the sent character of the latest step that has one
  for (const Step& step : steps) {
    if (step.kind == StepKind::match) {
      ++score.correct;
    } else if (step.kind == StepKind::extra) {
      ++score.extra;
      const std::int32_t group = copy.groupOf(step.copy);
      if (!extraGroup[group]) ++pairs[{kNoCharacter, copy.symbols[step.copy]}];
      // Written onto a sent group: no blank between it and a character
      // copied for one of that group's.
      for (const std::int32_t next : {step.copy - 1, step.copy + 1})
        if (next >= 0 && next < copy.size() && copy.groupOf(next) == group && partner[next] >= 0)
          spoilt[sent.groupOf(partner[next])] = true;
      // Added between two characters of one group: that group is not perfect.
      if (lastSent >= 0 && lastSent + 1 < sent.size() &&
          sent.groupOf(lastSent) == sent.groupOf(lastSent + 1))
        spoilt[sent.groupOf(lastSent)] = true;
    } else {
      const std::int32_t group = sent.groupOf(step.sent);
      spoilt[group] = true;
      const bool dropped = step.kind == StepKind::dropped;
      ++(dropped ? score.dropped : score.substituted);
      if (!droppedGroup[group])
        ++pairs[{sent.symbols[step.sent], dropped ? kNoCharacter : copy.symbols[step.copy]}];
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
  CopyComparison out{readSentText(sent), readCopyText(copy), {}, {}};
  out.steps = align(out.sent, out.copy);
  out.score = scoreCopy(out.sent, out.copy, out.steps);
  // Alignments of the same cost may leave different groups perfect, and
  // which one the aligner takes depends on the direction it walks. Walked
  // from the end too, the better of the two is the same whatever the order
  // of the groups: two texts and the same texts read from the end score
  // alike. Not needed when no alignment can leave more groups perfect.
  if (out.score.perfectGroups < out.score.groups &&
      out.score.perfectGroups < alignment::mostPerfectGroups(out.sent, out.copy)) {
    std::vector<Step> other =
        alignment::mirrored(align(alignment::mirrored(out.sent), alignment::mirrored(out.copy)),
                            out.sent.size(), out.copy.size());
    CopyScore otherScore = scoreCopy(out.sent, out.copy, other);
    if (otherScore.perfectGroups > out.score.perfectGroups)
      out.steps = std::move(other), out.score = std::move(otherScore);
  }
  return out;
}

}  // namespace tikora
