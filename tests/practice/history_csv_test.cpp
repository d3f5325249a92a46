/*
 * Checks how the practice history becomes CSV: the quoting of single fields, the exact header and
 * row text for a sample history, and the export to a file through PosixFileStore. A successful
 * export replaces an old file whole. A link, a dangling link or a folder at the chosen path is
 * refused with NotRegular and leaves every entry as it was. A failing system call comes back as
 * System with its errno, and csvExportMessage turns each outcome into the message the user sees.
 */
#include "history_csv.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "files.h"
#include "posix_file_store.h"
#include "records.h"
#include "temp_dir.h"

namespace tikora {
namespace {

TEST(CsvField, QuotesOnlyWhatNeedsQuotes) {
  // A field is quoted only when it holds a comma, a double quote, LF or CR, and each inner quote
  // is doubled. Accented letters and spaces alone leave it bare.
  const std::pair<const char*, const char*> table[] = {
      {"", ""},
      {"Koch 12", "Koch 12"},
      {"più", "più"},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"\"", "\"\"\"\""},
      {"line\nbreak", "\"line\nbreak\""},
      {"cr\r", "\"cr\r\""},
  };
  for (const auto& [text, field] : table) EXPECT_EQ(csvField(text), field) << text;
}

// Two records that reach the less common columns: a Koch exercise with per-character tallies, and
// a custom set whose text needs quoting, under custom conditions with noise and interference only.
std::vector<PracticeRecord> sampleHistory() {
  PracticeRecord koch = test::exercise(12, 50, 3, 1, 2);
  koch.dateTimeUtc = "2026-12-16T20:15:00Z";
  koch.settings.effectiveCpm = 62.5;
  koch.counts.perfectGroups = 7;
  koch.errorRate = 0.12;
  // Each tally is written as the character, then errors/sent, and the tallies are joined by spaces
  // in stored order. For example, {'K', 5, 1} becomes "K 1/5".
  koch.characters = {{'K', 5, 1}, {'5', 3, 0}, {'\x11', 2, 1}, {'\x17', 1, 0}};
  PracticeRecord custom = test::exercise(-1, 10, 0);
  custom.dateTimeUtc = "2026-12-17T02:30:00Z";
  custom.settings.characters.custom = "K,\"M\"";
  custom.settings.riseFallMs = 2.5;
  custom.counts.perfectGroups = 2;
  custom.settings.material = MaterialKind::Qso;
  // Values of one's own: noise and the second station on, fading and hand off.
  custom.settings.conditions.kind = ConditionsKind::Custom;
  // These fill snr_db and the three qrm columns. The fading and hand columns stay empty in the
  // row.
  custom.settings.conditions.band.snrDb = -2.5;
  custom.settings.conditions.band.interference = InterferenceSettings{-300, -6, 80};
  return {koch, custom};
}

// Rows end in CRLF. In the Koch row, 46 correct is 50 sent less 3 substituted and 1 missing.
// Conditions of kind None write "nessuna" and leave every condition column empty.
const char* const kSampleCsv =
    "data_utc,caratteri,cpm_carattere,cpm_effettivi,gruppi_richiesti,frequenza_hz,"
    "salita_discesa_ms,inviati,corretti,sostituiti,mancanti,in_piu,gruppi,gruppi_perfetti,"
    "tasso_errore,errori_per_carattere,materiale,condizioni,snr_db,qsb_profondita_db,"
    "qsb_periodo_s,qrm_scarto_hz,qrm_livello_db,qrm_cpm,manipolazione_percento\r\n"
    "2026-12-16T20:15:00Z,Koch 12,100,62.5,10,700,5,50,46,3,1,2,10,7,0.12,"
    "K 1/5 5 0/3 <SK> 1/2 × 0/1,groups,nessuna,,,,,,,\r\n"
    "2026-12-17T02:30:00Z,\"K,\"\"M\"\"\",100,60,2,700,2.5,10,10,0,0,0,2,2,0,,"
    "qso,personalizzate,-2.5,,,-300,-6,80,\r\n";

TEST(HistoryCsv, OneHeaderRowThenOneRowPerExercise) {
  std::ostringstream out;
  writeHistoryCsv(out, sampleHistory());
  EXPECT_EQ(out.str(), kSampleCsv);

  std::ostringstream empty;
  writeHistoryCsv(empty, {});
  // An empty history still writes the header: everything up to and including the first '\n'.
  EXPECT_EQ(empty.str(), std::string(kSampleCsv).substr(0, std::string(kSampleCsv).find('\n') + 1));
}

TEST(HistoryCsv, ExportWritesTheFileAndReplacesAnOldOne) {
  test::TempWorkingDir dir;
  // The old file is replaced, not appended to or partly overwritten, as the exact-content check
  // below shows.
  test::writeFile("storia.csv", "old contents that are longer than nothing\n");
  PosixFileStore store;
  const FileOutcome outcome = exportHistoryCsv(store, "storia.csv", sampleHistory());
  EXPECT_TRUE(outcome.ok());
  // A successful export has an empty message.
  EXPECT_EQ(csvExportMessage(outcome), "");
  EXPECT_EQ(test::readAll("storia.csv"), kSampleCsv);
  // historyCsv gives the same text as writing to a stream.
  EXPECT_EQ(historyCsv(sampleHistory()), kSampleCsv);
}

// The sorted names in the current directory. Used to prove that a refused export leaves no new
// file behind.
std::vector<std::string> entries() {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator("."))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A link, a dangling link or a folder in the chosen place: nothing is
// written anywhere, and what the link points to stays as it was.
TEST(HistoryCsv, ExportRefusesWhatIsNotARegularFile) {
  test::TempWorkingDir dir;
  test::writeFile("target.txt", "keep me");
  std::filesystem::create_symlink("target.txt", "link.csv");
  std::filesystem::create_symlink("missing.txt", "dangling.csv");
  std::filesystem::create_directory("folder.csv");
  PosixFileStore store;
  for (const char* path : {"link.csv", "dangling.csv", "folder.csv"}) {
    const FileOutcome outcome = exportHistoryCsv(store, path, sampleHistory());
    EXPECT_EQ(outcome.problem, FileProblem::NotRegular) << path;
    EXPECT_EQ(csvExportMessage(outcome),
              "Il file scelto non è un file normale (forse un collegamento): non scritto.")
        << path;
  }
  EXPECT_EQ(test::readAll("target.txt"), "keep me");
  EXPECT_TRUE(std::filesystem::is_symlink("link.csv"));
  EXPECT_EQ(std::filesystem::read_symlink("link.csv"), "target.txt");
  EXPECT_TRUE(std::filesystem::is_symlink("dangling.csv"));
  EXPECT_TRUE(std::filesystem::is_empty("folder.csv"));
  // Only the four entries made above remain.
  EXPECT_EQ(entries(),
            (std::vector<std::string>{"dangling.csv", "folder.csv", "link.csv", "target.txt"}));
}

TEST(HistoryCsv, ExportIntoAMissingFolderFails) {
  test::TempWorkingDir dir;
  PosixFileStore store;
  const FileOutcome outcome = exportHistoryCsv(store, "no/such/folder/storia.csv", sampleHistory());
  // A missing parent folder fails in the system call with ENOENT, reported as System.
  EXPECT_EQ(outcome, (FileOutcome{FileProblem::System, ENOENT}));
  EXPECT_EQ(csvExportMessage(outcome), "Impossibile scrivere il file CSV.");
  // ReadOnly maps to the same general message as a system failure.
  EXPECT_EQ(csvExportMessage({FileProblem::ReadOnly}), "Impossibile scrivere il file CSV.");
}

}  // namespace
}  // namespace tikora
