/*
 * Checks the two number readers. textToNumber skips spaces, tabs and newlines anywhere and reads a
 * signed decimal with an optional exponent, or an &H or &O hexadecimal or octal number. It stops
 * at the first other character and gives 0 when nothing numeric leads. leadingNumber reads only
 * from the very first character, with no blank skipping and no & prefixes. Overflow reads as
 * infinity and underflow as zero.
 */
#include "number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "case_name.h"

namespace tikora {
namespace {

struct Case {
  const char* text;
  double expected;
};

class TextToNumberTest : public ::testing::TestWithParam<Case> {};

TEST_P(TextToNumberTest, ReadsTheLeadingNumber) {
  const Case& c = GetParam();
  EXPECT_EQ(textToNumber(c.text), c.expected) << "text: \"" << c.text << '"';
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// Cases worth tracing: "3\n5" joins to 35 because blanks are skipped, "\r12" gives 0 because a
// carriage return is not skipped, "&o78" stops at 8 and gives 7, and "3E2.5" ends the exponent at
// the dot and gives 300.
INSTANTIATE_TEST_SUITE_P(
    Table, TextToNumberTest,
    ::testing::Values(
        // plain numbers, signs, fractions
        Case{"35", 35}, Case{"-12", -12}, Case{"+7", 7}, Case{"0", 0}, Case{"20.5", 20.5},
        Case{".5", 0.5}, Case{"5.", 5}, Case{"-.25", -0.25}, Case{"1.2.3", 1.2},
        // blanks anywhere are skipped, a comma ends the number
        Case{"25 000", 25000}, Case{" \t35\n", 35}, Case{"\n35", 35}, Case{"3\n5", 35},
        Case{"1 2.\t5", 12.5}, Case{"- 4", -4}, Case{"20,5", 20}, Case{"1 e 3", 1000},
        // exponents, with and without digits
        Case{"1e3", 1000}, Case{"1E+2", 100}, Case{"25e-1", 2.5}, Case{"1e", 1}, Case{"1E+", 1},
        Case{"2e-", 2}, Case{"3E2.5", 300}, Case{"1e400", kInf}, Case{"-1e400", -kInf},
        Case{"1e-400", 0}, Case{"0.00001e99999999999999999999", kInf},
        // hexadecimal and octal
        Case{"&H1F", 31}, Case{"&h1f", 31}, Case{"&HFFFF", 65535}, Case{"&O17", 15},
        Case{"&o78", 7}, Case{"&H", 0}, Case{"&HG", 0}, Case{"&O", 0}, Case{"&X1", 0},
        // nothing numeric in front
        Case{"", 0}, Case{"-", 0}, Case{"+", 0}, Case{".", 0}, Case{"e5", 0}, Case{"abc", 0},
        Case{"x12", 0}, Case{"--1", 0}, Case{"\r12", 0}, Case{"12abc", 12}),
    [](const auto& info) { return test::caseName(info.index, {info.param.text}); });

TEST(TextToNumber, HugeDigitStringsOverflowToInfinity) {
  // Four hundred nines exceed the double range and read as infinity; a 1 placed four hundred zeros
  // after the point is below it and reads as 0.
  EXPECT_EQ(textToNumber(std::string(400, '9')), kInf);
  EXPECT_EQ(textToNumber("0." + std::string(400, '0') + "1"), 0.0);
}

TEST(LeadingNumber, ReadsFromTheVeryStartOnly) {
  const struct {
    const char* text;
    double expected;
  } cases[] = {{"25 000", 25}, {" 5", 0},    {"&H10", 0}, {"1e3x", 1000},
               {"-2.5", -2.5}, {"12,5", 12}, {"", 0},     {"+.5e1", 5}};
  // A leading blank or & already ends the reading, so " 5" and "&H10" give 0 here.
  for (const auto& c : cases) EXPECT_EQ(leadingNumber(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace tikora
