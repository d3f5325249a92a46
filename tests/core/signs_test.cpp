#include "signs.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "copy_report.h"
#include "copy_text.h"
#include "fake_file_api.h"
#include "keyer.h"
#include "koch.h"
#include "morse.h"

namespace tikora {
namespace {

// The punctuation of International Morse code and the prosigns, written out
// here on their own.
const std::pair<std::string, std::string> kSignsTable[] = {
    {".", ".-.-.-"},   {",", "--..--"},   {":", "---..."},     {"?", "..--.."},
    {"'", ".----."},   {"-", "-....-"},   {"/", "-..-."},      {"(", "-.--."},
    {")", "-.--.-"},   {"\"", ".-..-."},  {"=", "-...-"},      {"+", ".-.-."},
    {"@", ".--.-."},   {"×", "-..-"},     {"<AR>", ".-.-."},   {"<SK>", "...-.-"},
    {"<BT>", "-...-"}, {"<KN>", "-.--."}, {"<BK>", "-...-.-"}, {"<SN>", "...-."},
    {"<CT>", "-.-.-"}};

// Keys `keyed` and spells the writes: '.' a dot, '-' a dash, '_' a unit of
// silence.
std::string keyedSpelling(const std::string& keyed) {
  std::vector<std::string> log;
  test::FakeFileApi files{log};
  Modulo1 m;
  m.punto = 10;
  m.linea = 30;
  ElementBuffers b;
  Keyer k(files, files.create("x.wav"), b, m);
  k.keyText(keyed);
  std::string out;
  for (const void* from : files.writtenFrom)
    out += from == b.bufpunto.data() ? '.' : from == b.buflinea.data() ? '-' : '_';
  return out;
}

TEST(Signs, EverySignIsReadKeyedAsOneCharacterAndWrittenBack) {
  for (const auto& [written, code] : kSignsTable) {
    std::string refused;
    const std::optional<std::string> keyed = readSigns(written, true, refused);
    ASSERT_TRUE(keyed) << written << " refused " << refused;
    ASSERT_EQ(keyed->size(), 1u) << written;
    EXPECT_EQ(morse((*keyed)[0]), code) << written;
    EXPECT_EQ(writtenSigns(*keyed), written);
    // One unit between the elements, a prosign's too, and three after.
    std::string expected;
    for (std::size_t k = 0; k < code.size(); ++k) expected += (k ? "_" : "") + code.substr(k, 1);
    EXPECT_EQ(keyedSpelling(*keyed), expected + "___") << written;
  }
}

TEST(Signs, OnlyLettersDigitsAndTheTableHaveACode) {
  std::set<std::string> codes;
  for (int byte = 0; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    const bool alphanumeric = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (alphanumeric || morse(c).empty()) continue;
    const Sign* sign = signOf(c);
    ASSERT_NE(sign, nullptr) << byte;
    codes.insert(std::string(sign->written));
  }
  EXPECT_EQ(codes.size(), std::size(kSignsTable));
}

TEST(Signs, TextsAreReadWithBlanksAndCaseAndRefusedByTheCharacter) {
  struct Case {
    std::string text;
    bool spaces;
    std::string written;  // the keyed text written back; "!x" refused with x
  } const cases[] = {
      {"  cq de  ik0abc/p <kn>", true, "CQ DE IK0ABC/P <KN>"},
      {"r 5nn tu <sk> e e", true, "R 5NN TU <SK> E E"},
      {"k m <ar>\t?", false, "KM<AR>?"},
      {"2×3=6", true, "2×3=6"},
      {"<Bt>", true, "<BT>"},
      {"caffè", true, "!è"},
      {"a!b", true, "!!"},
      {"<XY>", true, "!<"},
      {"<AR", true, "!<"},
      {"a\x10", true, "!\x10"},
      {"tab;", true, "!;"},
  };
  for (const Case& c : cases) {
    std::string refused;
    const std::optional<std::string> keyed = readSigns(c.text, c.spaces, refused);
    EXPECT_EQ(keyed ? writtenSigns(*keyed) : "!" + refused, c.written) << c.text;
  }
}

TEST(Signs, ExtendedKochOrderAddsPunctuationAndProsignsAfterTheThirtySix) {
  EXPECT_EQ(kExtendedKochOrder.substr(0, kKochOrder.size()), kKochOrder);
  EXPECT_EQ(writtenSigns(kExtendedKochOrder.substr(kKochOrder.size())), ".,?/=<AR><SK><KN><BK>");
  for (char c : kExtendedKochOrder) EXPECT_FALSE(morse(c).empty()) << int{c};
  std::string refused;
  EXPECT_EQ(signAlphabetOf("k <ar> k . <AR>", refused), std::string("K\x10."));
  EXPECT_FALSE(signAlphabetOf("k%", refused));
  EXPECT_EQ(refused, "%");
}

// Keying a written text leniently keeps what readSigns keys and drops, instead
// of refusing, what has no code.
TEST(Signs, KeyedSignsDropsWhatHasNoCode) {
  const struct {
    const char* text;
    const char* keyed;
  } cases[] = {
      {"k <sk> ×.", "K\x11\x17."},
      {"K%M <XY> é;", "KMXY"},
      {"<ar", "AR"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(keyedSigns(c.text), c.keyed) << c.text;
}

// The character the copy check reads for <SK>, the first prosign without a
// punctuation twin.
constexpr char32_t kSK = kFirstProsignSymbol;

// The copy check reads a prosign as one character, and characters that
// sound the same as the same one.
TEST(Signs, TheCopyCheckReadsAProsignAsOneCharacter) {
  struct Case {
    const char* text;
    std::u32string symbols;
    int groups;
  } const cases[] = {
      {"CQ <ar>", U"CQ+", 2},      {"<AR> + <bt> = <KN> (", U"++==((", 6},
      {"<SK><sk>", {kSK, kSK}, 1}, {"<BK> <SN> <CT>", {kSK + 1, kSK + 2, kSK + 3}, 3},
      {"2×3 x", U"2X3X", 2},       {"<XY> <A R>", U"<XY><AR>", 3},
      {"< AR>", U"<AR>", 2},
  };
  for (const Case& c : cases) {
    const CopyText t = readCopyText(c.text);
    EXPECT_EQ(t.symbols, c.symbols) << c.text;
    EXPECT_EQ(t.groups(), c.groups) << c.text;
  }
  EXPECT_EQ(shown(prosignSymbol("SK")), "<SK>");
  EXPECT_EQ(prosignSymbol("AR"), 0u);  // AR is "+"
}

// One keyed character as the copy check reads it: a prosign as the
// punctuation keyed the same, or as a character of its own.
TEST(Signs, AKeyedCharacterIsReadAsItsWrittenFormInACopy) {
  const std::pair<char, char32_t> cases[] = {
      {'\x10', U'+'},    {'+', U'+'},       {'\x12', U'='}, {'=', U'='},   {'\x13', U'('},
      {'\x17', U'X'},    {'x', U'X'},       {'K', U'K'},    {'\x11', kSK}, {'\x14', kSK + 1},
      {'\x15', kSK + 2}, {'\x16', kSK + 3}, {'.', U'.'},    {'<', U'<'},
  };
  for (const auto& [keyed, symbol] : cases) EXPECT_EQ(copySymbolOf(keyed), symbol) << int{keyed};
  // Exactly the prosigns keyed as a punctuation mark (and × as X) have a twin.
  std::string twins;
  for (char c : kExtendedKochOrder.substr(kKochOrder.size()))
    if (soundTwin(c) != 0) twins += soundTwin(c);
  EXPECT_EQ(twins, "+(");
  EXPECT_EQ(soundTwin('\x12'), '=');
  EXPECT_EQ(soundTwin('\x17'), 'X');
  EXPECT_EQ(soundTwin('+'), 0);
}

TEST(Signs, TheAlignedReportKeepsItsColumnsUnderAProsign) {
  const CopyComparison cmp = compareCopy("CQ <SK> K", "CQ S K");
  const std::string report = textReport(cmp);
  const auto sent = report.find("inviato  ");
  ASSERT_NE(sent, std::string::npos);
  const auto copy = report.find("copiato  ", sent);
  EXPECT_EQ(report.substr(sent, copy - sent), "inviato  CQ <SK> K\n");
  EXPECT_EQ(report.substr(copy, 19), "copiato  CQ S    K\n");
  EXPECT_EQ(cmp.score.substituted, 1);
}

}  // namespace
}  // namespace tikora
