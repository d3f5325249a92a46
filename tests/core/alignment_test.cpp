#include "alignment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "copy_score.h"
#include "copy_text.h"
#include "edit_distance.h"
#include "groups.h"
#include "random_source.h"

namespace tikora {
namespace {

// The groups of a real exercise: 100 groups, every one followed by a space.
std::vector<std::string> exerciseGroups() {
  Rnd rnd;
  rnd.seed(2026);
  const std::string text = estraiGruppi(rnd, 100);
  std::vector<std::string> groups;
  for (std::size_t k = 0; k < text.size(); k += 6) groups.push_back(text.substr(k, 5));
  return groups;
}

std::string join(const std::vector<std::string>& groups) {
  std::string text;
  for (const std::string& g : groups) text += g + " ";
  return text;
}

struct Counts {
  int substituted = 0, dropped = 0, extra = 0;
  std::vector<std::int32_t> droppedAt;  // sent indexes
  bool operator==(const Counts&) const = default;
};

Counts count(const std::vector<Step>& steps) {
  Counts c;
  for (const Step& s : steps) {
    c.substituted += s.kind == StepKind::substitution;
    c.extra += s.kind == StepKind::extra;
    if (s.kind == StepKind::dropped) ++c.dropped, c.droppedAt.push_back(s.sent);
  }
  return c;
}

// Every character of both texts appears once, in order, and a match or a
// substitution says truly whether the two characters are equal.
void expectWellFormed(const CopyText& sent, const CopyText& copy, const std::vector<Step>& steps) {
  std::int32_t nextSent = 0, nextCopy = 0;
  for (const Step& s : steps) {
    if (s.sent >= 0) {
      ASSERT_EQ(s.sent, nextSent++);
    }
    if (s.copy >= 0) {
      ASSERT_EQ(s.copy, nextCopy++);
    }
    ASSERT_EQ(s.sent < 0, s.kind == StepKind::extra);
    ASSERT_EQ(s.copy < 0, s.kind == StepKind::dropped);
    if (s.sent >= 0 && s.copy >= 0) {
      ASSERT_EQ(sent.symbols[s.sent] == copy.symbols[s.copy], s.kind == StepKind::match);
    }
  }
  EXPECT_EQ(nextSent, sent.size());
  EXPECT_EQ(nextCopy, copy.size());
}

std::vector<std::int32_t> wholeGroup(std::int32_t group) {
  std::vector<std::int32_t> at;
  for (std::int32_t k = 0; k < 5; ++k) at.push_back(5 * group + k);
  return at;
}

TEST(Align, OneHundredGroupsCopiedWithFaults) {
  const std::vector<std::string> sent = exerciseGroups();
  const auto without = [&](std::size_t g) {
    auto copy = sent;
    copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(g));
    return join(copy);
  };
  const auto with = [&](std::size_t g, std::string group) {
    auto copy = sent;
    copy.insert(copy.begin() + static_cast<std::ptrdiff_t>(g), std::move(group));
    return join(copy);
  };
  std::string lowerOddBlanks;
  for (char c : join(sent)) {
    if (c != ' ') lowerOddBlanks += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lowerOddBlanks.size() % 7 == 3) lowerOddBlanks += "\r\n \t";
  }
  struct Case {
    const char* name;
    std::string copy;
    Counts expected;
  };
  const std::vector<Case> cases = {
      {"group dropped at the start", without(0), {0, 5, 0, wholeGroup(0)}},
      {"group dropped in the middle", without(50), {0, 5, 0, wholeGroup(50)}},
      {"group dropped at the end", without(99), {0, 5, 0, wholeGroup(99)}},
      {"group added in the middle", with(40, "QQQQQ"), {0, 0, 5, {}}},
      {"group added at the start", with(0, sent[0]), {0, 0, 5, {}}},
      {"lower case and odd blanks", lowerOddBlanks, {0, 0, 0, {}}},
      {"empty copy", "", {0, 500, 0, {}}},
      {"copy longer than the sent text", join(sent) + "ABCDE 12345 ZZZZZ", {0, 0, 15, {}}},
  };
  const CopyText sentText = readCopyText(join(sent));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CopyText copy = readCopyText(c.copy);
    const std::vector<Step> steps = align(sentText, copy);
    expectWellFormed(sentText, copy, steps);
    Counts got = count(steps);
    if (c.expected.droppedAt.empty()) got.droppedAt.clear();
    EXPECT_EQ(got.substituted, c.expected.substituted);
    EXPECT_EQ(got.dropped, c.expected.dropped);
    EXPECT_EQ(got.extra, c.expected.extra);
    EXPECT_EQ(got.droppedAt, c.expected.droppedAt);
  }
}

TEST(Align, OneSubstitutionAtEachPlaceOfAGroup) {
  const std::vector<std::string> sent = exerciseGroups();
  const CopyText sentText = readCopyText(join(sent));
  for (std::int32_t place = 0; place < 5; ++place) {
    auto copy = sent;
    char& c = copy[30][static_cast<std::size_t>(place)];
    c = c == '?' ? '!' : '?';
    const CopyText copyText = readCopyText(join(copy));
    const std::vector<Step> steps = align(sentText, copyText);
    expectWellFormed(sentText, copyText, steps);
    std::vector<Step> errors;
    std::copy_if(steps.begin(), steps.end(), std::back_inserter(errors),
                 [](const Step& s) { return s.kind != StepKind::match; });
    ASSERT_EQ(errors.size(), 1u) << place;
    EXPECT_EQ(errors[0].kind, StepKind::substitution);
    EXPECT_EQ(errors[0].sent, 5 * 30 + place);
  }
}

// Two groups copied in the wrong order: each is either matched or dropped
// and added whole; no character of them is scored as a substitution.
TEST(Align, SwappedGroupsAreOneDroppedAndOneAdded) {
  auto sent = exerciseGroups();
  sent[60] = "ABCDE";
  sent[61] = "FGHIJ";
  auto copy = sent;
  std::swap(copy[60], copy[61]);
  const CopyText sentText = readCopyText(join(sent));
  const CopyText copyText = readCopyText(join(copy));
  const std::vector<Step> steps = align(sentText, copyText);
  expectWellFormed(sentText, copyText, steps);
  const Counts got = count(steps);
  EXPECT_EQ(got.substituted, 0);
  EXPECT_EQ(got.extra, 5);
  ASSERT_EQ(got.dropped, 5);
  EXPECT_TRUE(got.droppedAt == wholeGroup(60) || got.droppedAt == wholeGroup(61));
}

// Groups that look alike offer many alignments of the same cost; the one
// taken drops or adds the whole group that was missed or added, and leaves
// the other groups matched.
TEST(Align, LookAlikeGroupsAreDroppedOrAddedWhole) {
  struct {
    const char* sent;
    const char* copy;
    const char* expected;  // = match, - dropped, + extra
  } const cases[] = {
      {"KMKMK MKMKM KMKMK", "KMKMK KMKMK", "=====-----====="},
      {"EEEEE TEEEE EEEEE", "EEEEE EEEEE", "=====-----====="},
      {"SSSSS HSSSS", "SSSSS", "=====-----"},
      {"ABABA BABAB ABABA", "ABABABABAB", "==========-----"},
      {"SSSSS", "SSSSS HSSSS", "=====+++++"},
      {"KMKMK KMKMK", "KMKMK MKMKM KMKMK", "=====+++++====="},
      // words longer than a group: the alignment's split falls inside them
      {"DE TRANSCEIVER", "DE", "==-----------"},
      {"TRANSCEIVER DE", "DE", "-----------=="},
      {"ABCDEFGHIJKLMNOP Q", "Q", "----------------="},
      {"Q", "ABCDEFGHIJKLMNOP Q", "++++++++++++++++="},
  };
  for (const auto& c : cases) {
    const CopyText sent = readCopyText(c.sent);
    const CopyText copy = readCopyText(c.copy);
    std::string got;
    for (const Step& s : align(sent, copy)) got += "=*-+"[static_cast<int>(s.kind)];
    EXPECT_EQ(got, c.expected) << c.sent << " / " << c.copy;
  }
}

// Alignments of the same least cost: the one taken keeps every copied
// character in the sent group it was copied with, and takes two
// substitutions rather than a drop and an add; the same whatever the order of
// the groups.
TEST(Align, TiesKeepCopiedCharactersInTheirGroup) {
  struct {
    const char* sent;
    const char* copy;
    const char* expected;  // = match, * substituted, - dropped, + extra
    std::int64_t perfect;
  } const cases[] = {
      {"KKKMK", "KKMKK", "==**=", 0},
      {"KKKMK KKKKK", "KKMKK KKKKK", "==**======", 1},
      {"KMKMK KMKMK", "KMKKM KMKMK", "===**=====", 1},
      {"AB A B", "AB", "==--", 1},
      {"A B AB", "AB", "--==", 1},
      {"AB", "AB A B", "==++", 1},
      {"AB", "A B AB", "++==", 1},
      {"XA B", "A BY", "-==+", 0},
  };
  for (const auto& c : cases) {
    const CopyComparison cmp = compareCopy(c.sent, c.copy);
    std::string got;
    for (const Step& s : cmp.steps) got += "=*-+"[static_cast<int>(s.kind)];
    EXPECT_EQ(got, c.expected) << c.sent << " / " << c.copy;
    EXPECT_EQ(cmp.score.perfectGroups, c.perfect) << c.sent << " / " << c.copy;
  }
}

// Two adjacent characters swapped inside one group of any length, among
// groups of few letters (where many alignments cost the same): two
// substitutions, and every other group perfect.
TEST(Align, ASwapInsideAGroupIsTwoSubstitutions) {
  std::mt19937 random(34);
  for (std::size_t length = 2; length <= 12; ++length) {
    for (int round = 0; round < 60; ++round) {
      const std::string alphabet = round % 2 ? "KM" : "KMR";
      std::vector<std::string> sent;
      for (int k = 0; k < 6; ++k) {
        std::string g;
        const std::size_t size = k == 3 ? length : 1 + random() % 7;
        for (std::size_t j = 0; j < size; ++j) g += alphabet[random() % alphabet.size()];
        sent.push_back(g);
      }
      std::string& swapped = sent[3];
      const std::size_t at = random() % (length - 1);
      if (swapped[at] == swapped[at + 1]) swapped[at + 1] = swapped[at] == 'K' ? 'M' : 'K';
      auto copy = sent;
      std::swap(copy[3][at], copy[3][at + 1]);
      SCOPED_TRACE(join(sent) + "/ " + join(copy));
      const CopyScore s = compareCopy(join(sent), join(copy)).score;
      EXPECT_EQ(s.substituted, 2);
      EXPECT_EQ(s.dropped + s.extra, 0);
      EXPECT_EQ(s.perfectGroups, s.groups - 1);
    }
  }
}

// A group of any length missed or added anywhere among groups of every
// length costs exactly its characters, as one dropped or added group, and
// leaves every other group perfect.
TEST(Align, AWholeGroupOfAnyLengthCostsItsCharacters) {
  std::mt19937 random(21);
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  const auto group = [&](std::size_t length) {
    std::string g;
    for (std::size_t k = 0; k < length; ++k) g += alphabet[random() % alphabet.size()];
    return g;
  };
  for (std::size_t length = 1; length <= 40; ++length) {
    std::vector<std::string> sent;
    for (int k = 0; k < 12; ++k) sent.push_back(group(1 + random() % 9));
    for (std::size_t at : {std::size_t{0}, std::size_t{5}, sent.size() - 1}) {
      SCOPED_TRACE("length " + std::to_string(length) + " at " + std::to_string(at));
      auto withLong = sent;
      withLong[at] = group(length);
      auto without = withLong;
      without.erase(without.begin() + static_cast<std::ptrdiff_t>(at));
      const CopyScore dropped = compareCopy(join(withLong), join(without)).score;
      EXPECT_EQ(dropped.dropped, static_cast<std::int64_t>(length));
      EXPECT_EQ(dropped.substituted + dropped.extra, 0);
      EXPECT_EQ(dropped.droppedGroups, 1);
      EXPECT_EQ(dropped.perfectGroups, dropped.groups - 1);

      auto with = sent;
      with.insert(with.begin() + static_cast<std::ptrdiff_t>(at), group(length));
      const CopyScore added = compareCopy(join(sent), join(with)).score;
      EXPECT_EQ(added.extra, static_cast<std::int64_t>(length));
      EXPECT_EQ(added.substituted + added.dropped, 0);
      EXPECT_EQ(added.extraGroups, 1);
      EXPECT_EQ(added.perfectGroups, added.groups);
    }
  }
}

// Random texts over a small alphabet, so that many alignments tie, of every
// length up to a few hundred characters: the split into halves, the band and
// the whole-group moves must never cost an edit.
TEST(Align, AlwaysTheLeastNumberOfEdits) {
  std::mt19937 random(17);
  const auto text = [&](int maxLength) {
    std::string t;
    const int length = static_cast<int>(random() % static_cast<unsigned>(maxLength + 1));
    for (int k = 0; k < length; ++k) t += "ABC  \n"[random() % 6];
    return t;
  };
  for (int round = 0; round < 400; ++round) {
    const int maxLength = round < 200 ? 20 : 300;
    const CopyText sent = readCopyText(text(maxLength));
    const CopyText copy = readCopyText(round % 3 ? text(maxLength) : "");
    const std::vector<Step> steps = align(sent, copy);
    expectWellFormed(sent, copy, steps);
    const Counts got = count(steps);
    ASSERT_EQ(got.substituted + got.dropped + got.extra,
              test::editDistance(sent.symbols, copy.symbols))
        << "round " << round;
  }
}

}  // namespace
}  // namespace tikora
