#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "practice_conditions.h"
#include "practice_record.h"
#include "stored_field.h"

namespace tikora {

// A practice record being read back field by field: the band conditions'
// values are checked together once all of them are in.
struct RecordDraft {
  PracticeRecord record;
  ConditionColumns band{};
};
inline PracticeRecord& recordOf(RecordDraft& draft) { return draft.record; }

// One field of a practice record, as the history's sessions table, the
// pending file's lines and the CSV export keep it.
struct PracticeField : StoredField<PracticeRecord, RecordDraft> {
  std::string_view csv;  // the CSV export's header; empty when the export leaves it out
  // The pending file's line layout that first had it (1 to 4): a line of an
  // older layout leaves it as a new record has it.
  int pendingLayout = 1;
  // Written to the pending file only when it holds a value.
  bool pendingWhenSet = false;
  // What the CSV shows when it is not the value as plain text.
  std::string (*csvText)(const PracticeRecord&) = nullptr;
};

// Every field of a practice record, in the order in which the history's
// columns, the pending file's fields and the CSV's columns come.
const std::vector<PracticeField>& practiceFields();

// The record of a draft whose every field is in; none when its values do
// not go together.
std::optional<PracticeRecord> finishedRecord(RecordDraft draft);

// The character counts as the pending file keeps them: "75:12:1 77:10:0",
// each character's byte value, times sent and errors.
std::string talliesText(const std::vector<CharacterTally>& tallies);
bool readTalliesText(std::string_view text, std::vector<CharacterTally>& tallies);

}  // namespace tikora
