#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "copy_score.h"

namespace tikora {

// One line of the sent and copied groups, aligned a column at a time: each
// column holds one character (UTF-8; "_" where there is none, " " between
// groups) of either text and its mark: ' ' right, '*' substituted,
// '-' dropped, '+' extra.
struct AlignedLine {
  std::vector<std::string> sent;
  std::vector<std::string> copy;
  std::string marks;
};

// The heads of the aligned lines in the learner's language, as wide as each
// other: "inviato  " and "copiato  ", and as many blanks for the marks.
struct AlignedHeads {
  std::string sent;
  std::string copy;
  std::string marks;
};
AlignedHeads alignedHeads();

// The alignment cut into lines of about 60 columns, breaking between groups.
std::vector<AlignedLine> alignedLines(const CopyComparison& comparison);

// A character as it shows in a report (UTF-8): itself when it shows as a
// column of its own (oneColumn), a prosign as written ("<SK>"), any other
// as its code ("U+200B", "U+0000"), so that no zero-width, combining,
// full-width or bidirectional character moves the aligned columns, hides or
// turns the line around.
std::string shown(char32_t c);

// A count and its noun, singular for one: "1 gruppo mancante",
// "2 gruppi mancanti".
std::string counted(std::int64_t count, std::string_view one, std::string_view many);

// The groups dropped and added whole, "1 gruppo mancante, 2 gruppi in più";
// empty when there are none.
std::string wholeGroupsText(const CopyScore& score);

// A score's percentage with one decimal and the language's decimal sign:
// "12,5" (Italian), "12.5" (English).
std::string percent(double fraction);

// The score's lines of the report: the error rate, perfect groups (and the
// groups dropped or added whole), the most confused pairs, errors by
// position and by third.
std::string scoreReport(const CopyScore& score);

// The check of a copy as tikora-verifica prints it: a short report in the
// learner's language, with the sent and copied groups aligned and every error marked by
// a character.
std::string textReport(const CopyComparison& comparison);

// The score as one JSON object.
std::string jsonReport(const CopyScore& score);

}  // namespace tikora
