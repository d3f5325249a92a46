#include "result_text.h"

#include <gtest/gtest.h>

#include <string_view>

namespace tikora {
namespace {

// The sentence counts the sent characters copied right (what was added is
// an error of the report's rate, not a character less right) and names the
// most frequent mistake: a confusion, or the groups missed or added whole
// (which win a tie), with the count's noun in number.
TEST(SummarySentence, NamesTheMostFrequentMistake) {
  struct {
    const char* sent;
    const char* copy;
    const char* sentence;
  } const cases[] = {
      {"AB", "ab", "2 su 2 caratteri giusti; nessun errore"},
      {"AB", "AX", "1 su 2 caratteri giusti; B copiata come X 1 volta"},
      {"ABC", "AC", "2 su 3 caratteri giusti; B mancante 1 volta"},
      {"AB", "AXB", "2 su 2 caratteri giusti; X in più 1 volta"},
      {"KKK KKK AB", "MMM MMM", "0 su 8 caratteri giusti; K copiata come M 6 volte"},
      {"AB CD", "CD", "2 su 4 caratteri giusti; 1 gruppo mancante"},
      {"AB CD EF GH", "GH", "2 su 8 caratteri giusti; 3 gruppi mancanti"},
      {"AB", "AB C", "2 su 2 caratteri giusti; 1 gruppo in più"},
      {"AB CD", "XB", "1 su 4 caratteri giusti; 1 gruppo mancante"},
      {"ABC DEF", "DEF GHI JK", "3 su 6 caratteri giusti; 1 gruppo mancante, 2 gruppi in più"},
      {"A", "A", "1 su 1 carattere giusto; nessun errore"},
      {"", "AB", "0 su 0 caratteri giusti; 1 gruppo in più"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(summarySentence(compareCopy(c.sent, c.copy).score).toStdString(), c.sentence)
        << c.sent << " / " << c.copy;
  // A NUL is a character, shown as the report shows it: by its code.
  EXPECT_EQ(summarySentence(compareCopy("AB", std::string_view("A\0", 2)).score).toStdString(),
            "1 su 2 caratteri giusti; B copiata come U+0000 1 volta");
}

}  // namespace
}  // namespace tikora
