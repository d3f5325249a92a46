#pragma once

#include <string>
#include <string_view>

#include "copy_score.h"
#include "practice_record.h"

namespace tikora {

// The history's record of a checked exercise: its settings, the counts of
// the comparison, and how often each sent character was sent and copied
// wrong or not at all (characters in their order of first appearance).
//
// `keyed` is the exercise's text as keyed (signs.h), whose characters the
// tallies name: a prosign as its own byte (<SK> as <SK>, <AR> as <AR> even
// though a copy reads it as "+"). A sent character that `keyed` never keyed
// is left out.
// The keyed characters (signs.h) of a sent text as written, such as an
// answer key's: its note lines (those that begin with '#', as readSentText
// leaves them out) left out, and any character without a code.
std::string keyedOfSentText(std::string_view written);

// An answer key's fingerprint: 16 hexadecimal digits of its keyed text
// (keyedOfSentText) and of the date in its head (empty when it has none).
// Two checks against one key give one fingerprint; two keys that differ in
// a character or in their date give two.
std::string answerKeyDigest(std::string_view keyed, std::string_view dateTimeUtc);

PracticeRecord practiceRecord(const CopyComparison& comparison, std::string_view keyed,
                              const PracticeSettings& settings, std::string dateTimeUtc);

}  // namespace tikora
