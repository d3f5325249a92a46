#include "alignment_mirror.h"

#include <algorithm>
#include <set>
#include <string_view>

namespace tikora::alignment {
namespace {

// Groups up to this long are looked up by a hash among all pieces of the
// copy of their length; longer ones are searched for one by one.
constexpr std::size_t kLongestHashed = 32;
constexpr std::uint64_t kHashFactor = 0x9E3779B97F4A7C15u;

// A hash of a piece of text, mod 2^64. Two pieces of the same hash are
// taken as equal: at worst a group is thought to be in the copy when it
// is not, and the copy is aligned once more than needed.
std::uint64_t hashOf(std::u32string_view piece) {
  std::uint64_t hash = 0;
  for (const char32_t c : piece) hash = hash * kHashFactor + c + 1;
  return hash;
}

// The sorted hashes of every piece of `length` characters of `text`, each
// from the one before it.
std::vector<std::uint64_t> pieceHashes(std::u32string_view text, std::size_t length) {
  std::vector<std::uint64_t> hashes;
  if (length > text.size()) return hashes;
  std::uint64_t power = 1;  // the factor of a piece's first character
  for (std::size_t k = 1; k < length; ++k) power *= kHashFactor;
  std::uint64_t hash = hashOf(text.substr(0, length));
  hashes.push_back(hash);
  for (std::size_t at = length; at < text.size(); ++at) {
    hash = (hash - (text[at - length] + 1) * power) * kHashFactor + text[at] + 1;
    hashes.push_back(hash);
  }
  std::sort(hashes.begin(), hashes.end());
  return hashes;
}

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
    const std::vector<std::uint64_t> pieces =
        length <= kLongestHashed ? pieceHashes(copied, length) : std::vector<std::uint64_t>{};
    for (std::int32_t g = 0; g < sent.groups(); ++g)
      if (const std::u32string_view word = group(g); word.size() == length)
        found += length <= kLongestHashed
                     ? std::binary_search(pieces.begin(), pieces.end(), hashOf(word))
                     : occurs(word, copied);
  }
  return found;
}

}  // namespace tikora::alignment
