/*
 * Exports the practice history as CSV, with columns taken from practiceFields(): only fields with
 * a CSV name appear, in that list's order, in the header and in every row. Each value goes through
 * csvField for quoting. exportHistoryCsv hands the whole text to the file store, which replaces
 * the file.
 */
#include "history_csv.h"

#include <sstream>

#include "practice_fields.h"
#include "translation.h"

namespace tikora {
namespace {

// A field's text in the export: as plain text unless it has a view of its own.
std::string csvText(const PracticeField& field, const PracticeRecord& record) {
  return field.csvText ? field.csvText(record) : plainText(field.get(record));
}

}  // namespace

std::string csvField(std::string_view text) {
  // Example: a,b becomes "a,b" and say "hi" becomes "say ""hi"""; text without any of the four
  // characters passes unchanged.
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

void writeHistoryCsv(std::ostream& out, const std::vector<PracticeRecord>& history) {
  // The fields the export shows, in the history's order; a condition that
  // was off leaves its value empty.
  std::string header;
  for (const PracticeField& field : practiceFields())
    if (!field.csv.empty()) header.append(header.empty() ? "" : ",").append(field.csv);
  out << header << "\r\n";
  for (const PracticeRecord& r : history) {
    std::string row;
    // `first` tracks the first written column rather than the loop index, since skipped fields
    // would otherwise leave a leading comma.
    bool first = true;
    for (const PracticeField& field : practiceFields()) {
      if (field.csv.empty()) continue;
      if (!first) row += ',';
      row += csvField(csvText(field, r));
      first = false;
    }
    out << row << "\r\n";
  }
}

std::string historyCsv(const std::vector<PracticeRecord>& history) {
  std::ostringstream text;
  writeHistoryCsv(text, history);
  return text.str();
}

FileOutcome exportHistoryCsv(FileStore& store, const std::string& path,
                             const std::vector<PracticeRecord>& history) {
  return store.replace(path, historyCsv(history));
}

std::string csvExportMessage(const FileOutcome& outcome) {
  switch (outcome.problem) {
    case FileProblem::None:
      // Success breaks out to the empty return: no message.
      break;
    case FileProblem::NotRegular:
      return translated(
          "HistoryCsv",
          "Il file scelto non è un file normale (forse un collegamento): non scritto.");
    case FileProblem::ReadOnly:
    case FileProblem::System:
      return translated("HistoryCsv", "Impossibile scrivere il file CSV.");
  }
  return {};
}

}  // namespace tikora
