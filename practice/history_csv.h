#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "file_store.h"
#include "practice_record.h"

namespace tikora {

// One field of a CSV record: as it is, or between double quotes (each quote
// doubled) when it holds a comma, a quote, a carriage return or a line feed.
std::string csvField(std::string_view text);

// The history as CSV: a header row, then one row per exercise, oldest first;
// rows end with CR LF, text is UTF-8, numbers use a full stop. The material
// (groups, words, calls, qcodes, qso) is the last column, after those that
// exports from before materials had, so that their readers still find theirs.
void writeHistoryCsv(std::ostream& out, const std::vector<PracticeRecord>& history);

// The same as one text.
std::string historyCsv(const std::vector<PracticeRecord>& history);

// Writes the history as CSV to a file through `store`, replacing it whole;
// the store leaves anything that is not a regular file (a symbolic link, a
// folder, a device) alone and refuses it.
FileOutcome exportHistoryCsv(FileStore& store, const std::string& path,
                             const std::vector<PracticeRecord>& history);

// One Italian sentence for the learner about an export that failed; empty
// when the file was written.
std::string csvExportMessage(const FileOutcome& outcome);

}  // namespace tikora
