#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "practice_record.h"
#include "recognition_drill.h"

namespace tikora {

// A checked exercise that the history could not take yet, with an id of its
// own: the history remembers the ids it has taken, so that a result kept in
// the pending file is never added twice.
struct PendingResult {
  std::string id;  // empty until the result is first written to the pending file
  PracticeRecord record;
  bool operator==(const PendingResult&) const = default;
};

// A finished recognition drill that the history could not take yet, with an
// id of its own as a result has.
struct PendingDrill {
  std::string id;  // empty until the drill is first written to the pending file
  RecognitionSession session;
  bool operator==(const PendingDrill&) const = default;
};

// What a pending file holds.
struct PendingSet {
  std::vector<PendingResult> results;
  std::vector<PendingDrill> drills;
  bool empty() const { return results.empty() && drills.empty(); }
  bool operator==(const PendingSet&) const = default;
};

// The pending file's first line: the first format, and the second that adds
// the recognition drills' lines (each beginning with kDrillMark).
inline constexpr std::string_view kPendingHeader = "tikora-allenamento risultati in attesa 1";
inline constexpr std::string_view kPendingHeaderWithDrills =
    "tikora-allenamento risultati in attesa 2";
inline constexpr std::string_view kDrillMark = "riconoscimento";

// A new random id: 32 hexadecimal digits.
std::string newResultId();

// The pending file's text: a first line naming the format, then one line per
// result, oldest first, then one per drill. Every number reads back exactly
// as it was. Without drills the text is of the first format, which versions
// from before the drills read too.
std::string pendingText(const PendingSet& pending);

// One line of a result or of a drill, read for its form alone; nothing when
// it is not a line that this version writes.
std::optional<PendingResult> readResultLine(std::string_view line);
std::optional<PendingDrill> readDrillLine(std::string_view line);

}  // namespace tikora
