// Properties of checking a copy: the counts add up, the alignment takes every
// character of both texts once and in order, it costs exactly the least
// number of edits, and a text without notes checked against itself is perfect. The input
// is the sent text, a NUL, then the copy (no NUL: split in the middle).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "copy_score.h"
#include "copy_text.h"
#include "edit_distance.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

void checkSteps(const tikora::CopyComparison& c) {
  std::int32_t nextSent = 0, nextCopy = 0;
  for (const tikora::Step& s : c.steps) {
    if (s.sent >= 0) require(s.sent == nextSent++);
    if (s.copy >= 0) require(s.copy == nextCopy++);
  }
  require(nextSent == c.sent.size() && nextCopy == c.copy.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t nul = input.find('\0');
  const std::size_t split = nul == std::string_view::npos ? size / 2 : nul;
  const std::string_view sent = input.substr(0, split);
  const std::string_view copy =
      input.substr(std::min(size, split + (nul != std::string_view::npos)));

  const tikora::CopyComparison c = tikora::compareCopy(sent, copy);
  const tikora::CopyScore& s = c.score;
  checkSteps(c);
  require(s.correct + s.substituted + s.dropped == s.sent);
  require(s.correct + s.substituted + s.extra == c.copy.size());
  const std::int64_t errors = s.substituted + s.dropped + s.extra;
  require(errors <= s.sent + c.copy.size());
  require(errors == tikora::test::editDistance(c.sent.symbols, c.copy.symbols));
  require(std::isfinite(s.cer) && s.cer >= 0);
  require(s.perfectGroups <= s.groups);
  // Every error is a confusion or a character of a group dropped or added
  // whole, one whose characters all stand alone.
  std::int64_t confused = 0;
  for (const tikora::Confusion& k : s.confusions) confused += k.count;
  std::vector<std::int32_t> aloneSent(c.sent.groups()), aloneCopy(c.copy.groups());
  for (const tikora::Step& k : c.steps) {
    if (k.copy < 0) ++aloneSent[c.sent.groupOf(k.sent)];
    if (k.sent < 0) ++aloneCopy[c.copy.groupOf(k.copy)];
  }
  std::int64_t inWholeGroups = 0, wholeGroups[2] = {0, 0};
  for (const auto* text : {&c.sent, &c.copy}) {
    const auto& alone = text == &c.sent ? aloneSent : aloneCopy;
    for (std::int32_t g = 0; g < text->groups(); ++g)
      if (alone[g] == text->groupEnd(g) - text->groupStarts[g])
        inWholeGroups += alone[g], ++wholeGroups[text == &c.copy];
  }
  require(confused + inWholeGroups == errors);
  require(wholeGroups[0] == s.droppedGroups && wholeGroups[1] == s.extraGroups);

  // A text against itself is perfect, unless it has notes that only a sent
  // text leaves out (lines that begin with '#', as in an answer key).
  if (tikora::readSentText(sent).symbols != tikora::readCopyText(sent).symbols) return 0;
  const tikora::CopyScore self = tikora::compareCopy(sent, sent).score;
  require(self.correct == self.sent && self.cer == 0 && self.perfectGroups == self.groups);
  return 0;
}
