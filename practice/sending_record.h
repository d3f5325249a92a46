#pragma once

#include <optional>
#include <string>
#include <vector>

#include "practice_record.h"
#include "sending_score.h"
#include "stored_field.h"

namespace tikora {

// One scored sending, as the history keeps it: the text to send, what was
// read of the keying, how they compared and the figures of the hand.
struct SendingRecord {
  std::string dateTimeUtc;  // ISO 8601, e.g. "2026-12-17T02:30:00Z"
  std::string target;
  std::string decoded;
  PracticeCounts counts;
  SendingFigures figures;
  bool operator==(const SendingRecord&) const = default;
};

// Every field of a sending as the history's table of sendings keeps it, in
// the order of its columns.
using SendingField = StoredField<SendingRecord>;
const std::vector<SendingField>& sendingFields();

SendingRecord sendingRecord(const SendingScore& score, std::string target, std::string decoded,
                            std::string dateTimeUtc);

// A line of the progress page's table of sendings.
struct SendingProgressRow {
  std::string date;     // "2026-12-17 02:30" (UTC)
  double accuracy = 0;  // the share of the target's characters read right, 0 to 1
  double wpm = 0;       // words per minute
  // The ratios, none where a kind they need was never keyed (a single word
  // has no word space).
  std::optional<double> dashToDot;         // ideal 3
  std::optional<double> elementSpacing;    // ideal 1
  std::optional<double> characterSpacing;  // ideal 3
  std::optional<double> wordSpacing;       // ideal 7
  double steadiness = 0;  // mean variation of dots, dashes, element and character spaces
};

// The last `count` sendings, newest first.
std::vector<SendingProgressRow> recentSendings(const std::vector<SendingRecord>& sendings,
                                               std::size_t count);

}  // namespace tikora
