#include "history_csv.h"

#include <charconv>
#include <sstream>

#include "signs.h"
#include "translation.h"

namespace tikora {
namespace {

constexpr std::string_view kHeader =
    "data_utc,caratteri,cpm_carattere,cpm_effettivi,gruppi_richiesti,frequenza_hz,"
    "salita_discesa_ms,inviati,corretti,sostituiti,mancanti,in_piu,gruppi,gruppi_perfetti,"
    "tasso_errore,errori_per_carattere,materiale,condizioni,snr_db,qsb_profondita_db,"
    "qsb_periodo_s,qrm_scarto_hz,qrm_livello_db,qrm_cpm,manipolazione_percento";

std::string number(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return {text, end};
}

// "K 1/12 <SK> 0/10": each character (as written, signs.h) with its errors
// over the times it was sent.
std::string tallies(const std::vector<CharacterTally>& characters) {
  std::string text;
  for (const CharacterTally& t : characters) {
    if (!text.empty()) text += ' ';
    text += writtenSigns(std::string(1, t.character));
    text += ' ' + std::to_string(t.errors) + '/' + std::to_string(t.sent);
  }
  return text;
}

}  // namespace

std::string csvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

void writeHistoryCsv(std::ostream& out, const std::vector<PracticeRecord>& history) {
  out << kHeader << "\r\n";
  for (const PracticeRecord& r : history) {
    const PracticeSettings& s = r.settings;
    const PracticeCounts& c = r.counts;
    out << csvField(r.dateTimeUtc) << ',' << csvField(characterSetLabel(s.characters)) << ','
        << number(s.characterCpm) << ',' << number(s.effectiveCpm) << ',' << s.groups << ','
        << number(s.frequencyHz) << ',' << number(s.riseFallMs) << ',' << c.sent << ',' << c.correct
        << ',' << c.substituted << ',' << c.dropped << ',' << c.extra << ',' << c.groups << ','
        << c.perfectGroups << ',' << number(r.errorRate) << ',' << csvField(tallies(r.characters))
        << ',' << materialName(s.material) << ',' << conditionsKindName(s.conditions.kind);
    // A condition that was off leaves its values empty.
    for (const std::optional<double>& value : conditionColumns(s.conditions.band))
      out << ',' << (value ? number(*value) : std::string());
    out << "\r\n";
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
