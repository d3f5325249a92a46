#include "result_text.h"

#include <gtest/gtest.h>

#include <string_view>

namespace tikora {
namespace {

// The sentence names the most frequent mistake: a confusion, or the groups
// missed or added whole (which win a tie), with the count's noun in number.
TEST(SummarySentence, NamesTheMostFrequentMistake) {
  struct {
    const char* sent;
    const char* copy;
    const char* sentence;
  } const cases[] = {
      {"AB", "ab", "100 per cento corretto; nessun errore"},
      {"AB", "AX", "50 per cento corretto; B copiata come X 1 volta"},
      {"ABC", "AC", "67 per cento corretto; B mancante 1 volta"},
      {"AB", "AXB", "50 per cento corretto; X in più 1 volta"},
      {"KKK KKK AB", "MMM MMM", "0 per cento corretto; K copiata come M 6 volte"},
      {"AB CD", "CD", "50 per cento corretto; 1 gruppo mancante"},
      {"AB CD EF GH", "GH", "25 per cento corretto; 3 gruppi mancanti"},
      {"AB", "AB C", "50 per cento corretto; 1 gruppo in più"},
      {"AB CD", "XB", "25 per cento corretto; 1 gruppo mancante"},
      {"ABC DEF", "DEF GHI JK", "0 per cento corretto; 1 gruppo mancante, 2 gruppi in più"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(summarySentence(compareCopy(c.sent, c.copy).score).toStdString(), c.sentence)
        << c.sent << " / " << c.copy;
  // A NUL is a character, shown as the report shows it: by its code.
  EXPECT_EQ(summarySentence(compareCopy("AB", std::string_view("A\0", 2)).score).toStdString(),
            "50 per cento corretto; B copiata come U+0000 1 volta");
}

}  // namespace
}  // namespace tikora
