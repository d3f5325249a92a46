#include "alignment_mirror.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <unordered_set>

namespace tikora::alignment {
namespace {

// Groups longer than this are taken as found in the copy without looking.
constexpr std::int32_t kLongestLookedFor = 32;

}  // namespace

CopyText mirrored(const CopyText& text) {
  CopyText out{{text.symbols.rbegin(), text.symbols.rend()}, {}};
  out.groupStarts.reserve(text.groupStarts.size());
  for (std::int32_t g = text.groups() - 1; g >= 0; --g)
    out.groupStarts.push_back(text.size() - text.groupEnd(g));
  return out;
}

std::vector<Step> mirrored(const std::vector<Step>& steps, std::int32_t sentSize,
                           std::int32_t copySize) {
  std::vector<Step> out(steps.rbegin(), steps.rend());
  for (Step& step : out) {
    if (step.sent >= 0) step.sent = sentSize - 1 - step.sent;
    if (step.copy >= 0) step.copy = copySize - 1 - step.copy;
  }
  return out;
}

std::int64_t mostPerfectGroups(const CopyText& sent, const CopyText& copy) {
  std::set<std::int32_t> lengths;
  for (std::int32_t g = 0; g < sent.groups(); ++g)
    lengths.insert(sent.groupEnd(g) - sent.groupStarts[g]);
  const std::u32string_view copied(copy.symbols);
  std::int64_t found = 0;
  for (const std::int32_t length : lengths) {
    std::unordered_set<std::u32string_view> pieces;
    if (length <= kLongestLookedFor)
      for (std::int32_t at = 0; at + length <= copy.size(); ++at)
        pieces.insert(
            copied.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(length)));
    for (std::int32_t g = 0; g < sent.groups(); ++g) {
      const std::int32_t start = sent.groupStarts[g];
      if (sent.groupEnd(g) - start != length) continue;
      found += length > kLongestLookedFor ||
               pieces.contains(
                   std::u32string_view(sent.symbols)
                       .substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length)));
    }
  }
  return found;
}

}  // namespace tikora::alignment
