/*
 * Checks keyableWords on word lists. Lines split on either \n or \r\n, and each word is kept in
 * capitals, once, where it first appears, whatever its case. Words of one letter or eleven
 * letters, or with non-ASCII letters, are dropped, and a non-empty alphabet keeps only the words
 * spelled from it.
 */
#include "material.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tikora {
namespace {

struct WordsCase {
  // Becomes the test's name.
  const char* name;
  std::string list;
  const char* alphabet;
  std::vector<std::string> words;
};

class KeyableWordsTest : public testing::TestWithParam<WordsCase> {};

TEST_P(KeyableWordsTest, ReadsTheListAsKept) {
  EXPECT_EQ(keyableWords(GetParam().list, GetParam().alphabet), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, KeyableWordsTest,
    testing::Values(
        WordsCase{"UnixLines", "casa\nmare\n", "", {"CASA", "MARE"}},
        WordsCase{"CrlfLines", "casa\r\nmare\r\nsole", "", {"CASA", "MARE", "SOLE"}},
        // each word once, where it first comes, whatever its case
        WordsCase{"Repeated", "mare\r\nCasa\nMARE\ncasa\nsole\n", "", {"MARE", "CASA", "SOLE"}},
        WordsCase{"TooShortOrLongOrAccented", "a\r\nabcdefghijk\nperché\nok\n", "", {"OK"}},
        WordsCase{"WithinTheLesson", "km\r\nmk\nkmr\nkm\n", "KM", {"KM", "MK"}},
        WordsCase{"Empty", "", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tikora
