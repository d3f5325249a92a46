#pragma once

#include <string>
#include <string_view>

#include "practice_record.h"
#include "recognition_drill.h"

namespace tikora {

// Whether `text` is a time in UTC as the program writes one:
// "2026-12-17T02:30:00Z", a day that the month has.
bool readableUtcTime(std::string_view text);

// What makes a result or a drill one that cannot have happened (a date that
// does not read, an error rate that is no finite number, a negative count,
// more correct characters than sent, a speed the program never plays...),
// said in the learner's language so that it follows "alla riga 3"; empty
// when it makes sense.
std::string resultProblem(const PracticeRecord& record);
std::string drillProblem(const RecognitionSession& session);

}  // namespace tikora
