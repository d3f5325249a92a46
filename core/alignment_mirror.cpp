#include "alignment_mirror.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <unordered_set>

namespace tikora::alignment {
namespace {

// Groups up to this long are looked up among all pieces of the copy of
// their length; longer ones are searched for one by one.
constexpr std::size_t kLongestHashed = 32;

// Whether `word` occurs in `text`, in time linear in both (Knuth, Morris
// and Pratt): a long word, a line without blanks say, must not cost the
// product of the lengths.
bool occurs(std::u32string_view word, std::u32string_view text) {
  std::vector<std::size_t> border(word.size() + 1, 0);
  for (std::size_t k = 1, b = 0; k < word.size(); ++k) {
    while (b > 0 && word[k] != word[b]) b = border[b];
    if (word[k] == word[b]) ++b;
    border[k + 1] = b;
  }
  for (std::size_t k = 0, b = 0; k < text.size(); ++k) {
    while (b > 0 && text[k] != word[b]) b = border[b];
    if (text[k] == word[b] && ++b == word.size()) return true;
  }
  return word.empty();
}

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
  const std::u32string_view sentText(sent.symbols), copied(copy.symbols);
  const auto group = [&](std::int32_t g) {
    const std::int32_t start = sent.groupStarts[g];
    return sentText.substr(static_cast<std::size_t>(start),
                           static_cast<std::size_t>(sent.groupEnd(g) - start));
  };
  std::set<std::size_t> lengths;
  for (std::int32_t g = 0; g < sent.groups(); ++g) lengths.insert(group(g).size());
  std::int64_t found = 0;
  for (const std::size_t length : lengths) {
    std::unordered_set<std::u32string_view> pieces;
    if (length <= kLongestHashed)
      for (std::size_t at = 0; at + length <= copied.size(); ++at)
        pieces.insert(copied.substr(at, length));
    for (std::int32_t g = 0; g < sent.groups(); ++g)
      if (const std::u32string_view word = group(g); word.size() == length)
        found += length <= kLongestHashed ? pieces.contains(word) : occurs(word, copied);
  }
  return found;
}

}  // namespace tikora::alignment
