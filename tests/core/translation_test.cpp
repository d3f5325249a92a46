#include "translation.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "copy_report.h"
#include "copy_score.h"
#include "status.h"
#include "ui_languages.h"
#include "wav_size.h"

namespace tikora {
namespace {

struct ArgsCase {
  const char* pattern;
  std::vector<std::string> args;
  const char* expected;
};

class WithArgsTest : public testing::TestWithParam<ArgsCase> {};

TEST_P(WithArgsTest, PutsEachArgumentInItsPlace) {
  const ArgsCase& c = GetParam();
  switch (c.args.size()) {
    case 1:
      EXPECT_EQ(withArgs(c.pattern, {c.args[0]}), c.expected);
      break;
    case 2:
      EXPECT_EQ(withArgs(c.pattern, {c.args[0], c.args[1]}), c.expected);
      break;
    default:
      EXPECT_EQ(withArgs(c.pattern, {}), c.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, WithArgsTest,
    testing::Values(ArgsCase{"%1 gruppi.", {"48"}, "48 gruppi."},
                    // in the order of their numbers, wherever they stand
                    ArgsCase{"%2 of %1", {"4:30", "0:12"}, "0:12 of 4:30"},
                    // a percent sign that is no place stays
                    ArgsCase{"Errori: %1 % (%2)", {"12,5", "3"}, "Errori: 12,5 % (3)"},
                    ArgsCase{"%1%", {"100"}, "100%"},
                    // a place without an argument stays as written
                    ArgsCase{"%1 and %2", {"a"}, "a and %2"},
                    // an argument is put in as it is, never read again
                    ArgsCase{"«%1» %2", {"%2", "x"}, "«%2» x"},
                    ArgsCase{"no places", {}, "no places"}));

struct LanguagesCase {
  const char* language;
  const char* lcAll;
  const char* lcMessages;
  const char* lang;
  std::vector<std::string> catalogues;
};

class LanguagesTest : public testing::TestWithParam<LanguagesCase> {};

TEST_P(LanguagesTest, TriesTheLearnersLanguagesBeforeItalian) {
  const LanguagesCase& c = GetParam();
  EXPECT_EQ(catalogueNames(preferredLanguages(c.language, c.lcAll, c.lcMessages, c.lang)),
            c.catalogues);
}

using Names = std::vector<std::string>;
INSTANTIATE_TEST_SUITE_P(
    Environments, LanguagesTest,
    testing::Values(
        LanguagesCase{nullptr, nullptr, nullptr, "en_US.UTF-8", Names{"en_US", "en"}},
        LanguagesCase{nullptr, nullptr, nullptr, "it_IT.UTF-8", Names{}},
        // LC_ALL before LC_MESSAGES before LANG
        LanguagesCase{nullptr, "en_GB.UTF-8", "de_DE", "it_IT", Names{"en_GB", "en"}},
        LanguagesCase{nullptr, "", "en_US@euro", "it_IT", Names{"en_US", "en"}},
        // LANGUAGE lists the languages, in order, up to Italian
        LanguagesCase{"de:en_GB:it:fr", nullptr, nullptr, "it_IT.UTF-8",
                      Names{"de", "en_GB", "en"}},
        LanguagesCase{"it:en", nullptr, nullptr, "en_US.UTF-8", Names{}},
        LanguagesCase{"", nullptr, nullptr, "en_US.UTF-8", Names{"en_US", "en"}},
        // C and POSIX keep the program's texts, whatever LANGUAGE says;
        // C.UTF-8 does so alone, and takes LANGUAGE as the C library does
        LanguagesCase{"en", nullptr, nullptr, "C", Names{}},
        LanguagesCase{"en", "POSIX", nullptr, "en_US.UTF-8", Names{}},
        LanguagesCase{nullptr, nullptr, nullptr, nullptr, Names{}},
        LanguagesCase{nullptr, nullptr, nullptr, "C.UTF-8", Names{}},
        LanguagesCase{"en", nullptr, nullptr, "C.UTF-8", Names{"en"}},
        // Qt's names: a script between language and country
        LanguagesCase{"en-Latn-GB:en-GB", nullptr, nullptr, "en_GB.UTF-8", Names{"en_GB", "en"}},
        LanguagesCase{"es-419", nullptr, nullptr, "es_AR.UTF-8", Names{"es_419", "es"}}));

// A lookup that marks each text it is asked for: each status is looked up
// by its own text, so the translations know it by the engine's words.
std::string marked(const char* context, const char* source) {
  return std::string(context) + "[" + source + "]";
}

class LookupTest : public testing::Test {
 protected:
  void TearDown() override { setTextLookup(nullptr); }
};

TEST_F(LookupTest, EveryStatusIsLookedUpByItsOwnText) {
  for (std::string_view status :
       {kStatoGenerazione, kStatoVelocita, kStatoFrequenza, kStatoGruppi, kStatoFattoreForma,
        kErroreCreazione, kStatoPronto, kStatoTroppoLungo}) {
    EXPECT_EQ(statusInLanguage(status), std::string(status));
    setTextLookup(marked);
    EXPECT_EQ(statusInLanguage(status), "tikora::Status[" + std::string(status) + "]");
    setTextLookup(nullptr);
  }
  // the error's code is kept as the engine writes it, its sign's blank too
  EXPECT_EQ(statusInLanguage(statoErrore(5)), statoErrore(5));
  EXPECT_EQ(statusInLanguage(statoErrore(-5)), "Stato: errore n. -5");
  setTextLookup(marked);
  EXPECT_EQ(statusInLanguage(statoErrore(5)), "tikora::Status[Stato: errore n.  5]");
  // a text the engine does not make is kept
  EXPECT_EQ(statusInLanguage("Stato: altro"), "Stato: altro");
}

std::string english(const char* context, const char* source) {
  const std::string text = source;
  if (std::string(context) != "CopyReport") return text;
  if (text == "%1,%2") return "%1.%2";
  if (text == "inviato") return "sent";
  if (text == "copiato") return "copied";
  return text;
}

TEST_F(LookupTest, TheReportsLinesStayAlignedInEveryLanguage) {
  const CopyComparison italian = compareCopy("KXQZT 40177", "KXQT 4O177");
  const std::string it = textReport(italian);
  EXPECT_NE(it.find("inviato  KXQZT 40177\ncopiato  KXQ_T 4O177\n            -   *\n"),
            std::string::npos)
      << it;
  EXPECT_EQ(percent(0.125), "12,5");
  setTextLookup(english);
  const std::string en = textReport(italian);
  EXPECT_NE(en.find("sent    KXQZT 40177\ncopied  KXQ_T 4O177\n           -   *\n"),
            std::string::npos)
      << en;
  EXPECT_EQ(percent(0.125), "12.5");
}

// The windows set the C library's locale from the environment: a learner's
// Italian desktop must not change a single figure of the report.
TEST(NumbersTest, TheReportIsTheSameUnderEveryLocaleOfTheProcess) {
  const std::string before = std::setlocale(LC_ALL, nullptr);
  const CopyComparison c = compareCopy("KXQZT 40177 ABCDE", "KXQT 4O177 ABCDE");
  std::setlocale(LC_ALL, "C");
  const std::string expected = textReport(c);
  for (const char* locale : {"it_IT.UTF-8", "en_US.UTF-8", "C.UTF-8"}) {
    ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr)
        << locale << " is not installed (tools/install-deps.sh makes it)";
    EXPECT_EQ(percent(0.13), "13,0") << locale;
    EXPECT_EQ(percent(0.0133), "1,3") << locale;
    EXPECT_EQ(textReport(c), expected) << locale;
    // In English the point, whatever the C library writes.
    setTextLookup(english);
    EXPECT_EQ(percent(0.13), "13.0") << locale;
    setTextLookup(nullptr);
  }
  std::setlocale(LC_ALL, before.c_str());
}

}  // namespace
}  // namespace tikora
