#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "practice_record.h"

namespace tikora {

// A checked exercise that the history could not take yet, with an id of its
// own: the history remembers the ids it has taken, so that a result kept in
// the pending file is never added twice.
struct PendingResult {
  std::string id;  // empty until the result is first written to the pending file
  PracticeRecord record;
  bool operator==(const PendingResult&) const = default;
};

// A new random id: 32 hexadecimal digits.
std::string newResultId();

// The pending file's text: a first line naming the format, then one line per
// result, oldest first. Every number reads back exactly as it was.
std::string pendingText(const std::vector<PendingResult>& results);

// The results of a pending file's text; nothing when the text is not one
// that this version wrote (another format, a newer version, a broken line).
std::optional<std::vector<PendingResult>> parsePendingText(std::string_view text);

}  // namespace tikora
