#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "practice_record.h"

namespace tikora {

// One field of a CSV record: as it is, or between double quotes (each quote
// doubled) when it holds a comma, a quote, a carriage return or a line feed.
std::string csvField(std::string_view text);

// The history as CSV: a header row, then one row per exercise, oldest first;
// rows end with CR LF, text is UTF-8, numbers use a full stop.
void writeHistoryCsv(std::ostream& out, const std::vector<PracticeRecord>& history);

struct CsvExportStatus {
  bool ok = false;
  std::string message;  // Italian, for the learner; empty when written
};

// Writes the history as CSV to a file, replacing it whole. Anything there
// that is not a regular file (a symbolic link, a folder, a device) is left
// alone and refused.
CsvExportStatus exportHistoryCsv(const std::string& path,
                                 const std::vector<PracticeRecord>& history);

}  // namespace tikora
