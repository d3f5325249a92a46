// A copy checked against the sent groups, and the same two texts read from
// the end (every group in the other order and backwards): the alignment
// weighs nothing that depends on the direction it walks, so both come to the
// least number of edits and to the same perfect groups.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "alignment_mirror.h"
#include "copy_score.h"
#include "copy_text.h"
#include "edit_distance.h"

namespace tikora {
namespace {

std::string mirrored(std::string text) { return {text.rbegin(), text.rend()}; }

struct Outcome {
  std::int64_t errors = 0;
  std::int64_t perfect = 0;
};

Outcome check(const std::string& sent, const std::string& copy) {
  const CopyScore s = compareCopy(sent, copy).score;
  return {s.substituted + s.dropped + s.extra, s.perfectGroups};
}

// Groups of one to six characters over `alphabet`, a blank after each.
std::string randomGroups(std::mt19937& random, const std::string& alphabet) {
  std::string text;
  const int groups = 1 + static_cast<int>(random() % 8);
  for (int g = 0; g < groups; ++g) {
    const int length = 1 + static_cast<int>(random() % 6);
    for (int k = 0; k < length; ++k) text += alphabet[random() % alphabet.size()];
    text += ' ';
  }
  return text;
}

// A learner's copy of `sent`: a few characters dropped, added or changed,
// two neighbours swapped, a group split or joined with the next, a group
// missed or one added.
std::string nearCopy(std::mt19937& random, std::string copy, const std::string& alphabet) {
  const int faults = 1 + static_cast<int>(random() % 4);
  for (int f = 0; f < faults && !copy.empty(); ++f) {
    const std::size_t at = random() % copy.size();
    const char any = alphabet[random() % alphabet.size()];
    switch (random() % 8) {
      case 0:
        copy.erase(at, 1);
        break;  // dropped (or joined)
      case 1:
        copy.insert(at, 1, any);
        break;  // added
      case 2:
        copy[at] = copy[at] == ' ' ? ' ' : any;
        break;  // changed
      case 3:
        copy.insert(at, 1, ' ');
        break;  // split
      case 4:
        if (at + 1 < copy.size()) std::swap(copy[at], copy[at + 1]);  // swapped
        break;
      case 5: {  // group missed
        const std::size_t end = copy.find(' ', at);
        const std::size_t start = copy.rfind(' ', at);
        const std::size_t from = start == std::string::npos ? 0 : start;
        copy.erase(from, end == std::string::npos ? std::string::npos : end - from);
        break;
      }
      case 6:
        copy.insert(at, std::string(" ") + any + any + ' ');
        break;  // group added
      default:
        break;  // left right
    }
  }
  return copy;
}

// Texts where alignments of the same cost put an added or missing character
// at either end of a run of equal ones, or a group's character into its
// neighbour.
TEST(AlignMirror, KnownTiesGiveTheSamePerfectGroupsReadFromTheEnd) {
  struct {
    const char* sent;
    const char* copy;
  } const cases[] = {
      {"K KK", "KKKK"},   {"KK K", "KKKK"},    {"AB A B", "AB"}, {"K MK", "KMKK"},
      {"KM M", "KMMM"},   {"K KK K", "KKKKK"}, {"M MK", "RM"},   {"KK KKK", "KKKKKK"},
      {"RK KR", "RKKKR"}, {"KMK K", "KMKK K"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.sent) + " / " + c.copy);
    const Outcome forward = check(c.sent, c.copy);
    const Outcome backward = check(mirrored(c.sent), mirrored(c.copy));
    EXPECT_EQ(forward.errors,
              test::editDistance(readCopyText(c.sent).symbols, readCopyText(c.copy).symbols));
    EXPECT_EQ(backward.errors, forward.errors);
    EXPECT_EQ(backward.perfect, forward.perfect);
  }
  // An added character goes where it leaves a group whole: at the end of
  // the copy's run or inside the longer group, not between the two.
  EXPECT_EQ(check("K KK", "KKKK").perfect, 1);
  EXPECT_EQ(check("KK K", "KKKK").perfect, 1);
}

TEST(AlignMirror, RandomNearCopiesGiveTheSameOutcomeReadFromTheEnd) {
  std::mt19937 random(7);
  int rounds = 0;
  std::vector<std::string> differing;
  for (const std::string alphabet : {"KM", "KMR", "KMRS"}) {
    for (int round = 0; round < 2000; ++round, ++rounds) {
      const std::string sent = randomGroups(random, alphabet);
      const std::string copy = nearCopy(random, sent, alphabet);
      const Outcome forward = check(sent, copy);
      const Outcome backward = check(mirrored(sent), mirrored(copy));
      ASSERT_EQ(forward.errors,
                test::editDistance(readCopyText(sent).symbols, readCopyText(copy).symbols))
          << sent << "/ " << copy;
      ASSERT_EQ(backward.errors, forward.errors) << sent << "/ " << copy;
      if (backward.perfect != forward.perfect) differing.push_back(sent + "/ " + copy);
    }
  }
  EXPECT_TRUE(differing.empty()) << differing.size() << " of " << rounds << " differ, first "
                                 << differing.front();
}

// The most groups an alignment could leave perfect: those found whole in
// the copy, wherever its blanks fall.
TEST(AlignMirror, MostPerfectGroupsAreThoseFoundWholeInTheCopy) {
  struct {
    const char* sent;
    const char* copy;
    std::int64_t most;
  } const cases[] = {
      {"AB CD EF", "AB XCD", 2}, {"AB CD EF", "A BC DE F", 3}, {"AB CD", "BA DC", 0},
      {"K KK", "KKKK", 2},       {"AB AB", "AB", 2},           {"ABC", "", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(alignment::mostPerfectGroups(readSentText(c.sent), readCopyText(c.copy)), c.most)
        << c.sent << " / " << c.copy;
  // Words longer than those looked up at once, one found only past a false
  // start that shares most of it.
  const std::string word = std::string(40, 'K') + "M", other = std::string(41, 'K');
  for (const auto& [copy, most] : {std::pair(other, 0), std::pair("K" + word, 1),
                                   std::pair(word.substr(0, 9) + " " + word.substr(9), 1)})
    EXPECT_EQ(alignment::mostPerfectGroups(readSentText(word), readCopyText(copy)), most) << copy;
}

}  // namespace
}  // namespace tikora
