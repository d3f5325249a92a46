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

// A new random id: 32 hexadecimal digits.
std::string newResultId();

// The pending file's text: a first line naming the format, then one line per
// result, oldest first, then one per drill. Every number reads back exactly
// as it was. Without drills the text is of the first format, which versions
// from before the drills read too.
std::string pendingText(const PendingSet& pending);

// The results and drills of a pending file's text; nothing when the text is
// not one that this version wrote (another format, a newer version, a
// broken line).
std::optional<PendingSet> parsePendingText(std::string_view text);

}  // namespace tikora
