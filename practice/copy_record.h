#pragma once

#include <string>

#include "copy_score.h"
#include "practice_record.h"

namespace tikora {

// The history's record of a checked exercise: its settings, the counts of
// the comparison, and how often each sent character was sent and copied
// wrong or not at all (characters in their order of first appearance).
PracticeRecord practiceRecord(const CopyComparison& comparison, const PracticeSettings& settings,
                              std::string dateTimeUtc);

}  // namespace tikora
