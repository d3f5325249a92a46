/*
 * Builds error status lines and turns a status line into the learner's language by matching it
 * exactly against the known Italian texts.
 */
#include "status.h"

#include "translation.h"
#include "wav_size.h"

namespace tikora {

std::string statoErrore(std::int32_t code) {
  std::string text = "Stato: errore n. ";
  // The prefix already ends in a blank, so 5 gives "Stato: errore n.  5" with two blanks, lining
  // up with "-5".
  if (code >= 0) text += ' ';
  text += std::to_string(code);
  return text;
}

std::string statusInLanguage(std::string_view status) {
  // Error lines are matched by prefix because their codes vary; the rest of the line goes into %1
  // untranslated.
  constexpr std::string_view kErrorPrefix = "Stato: errore n. ";
  // The code after the prefix: a blank or the minus sign, then the digits.
  if (status.starts_with(kErrorPrefix))
    return withArgs(translated("tikora::Status", "Stato: errore n. %1"),
                    {status.substr(kErrorPrefix.size())});
  // Every other line must equal a known text byte for byte, so a line already translated comes
  // back unchanged.
  if (status == kStatoGenerazione) return translated("tikora::Status", "Stato: generazione gruppi");
  if (status == kStatoVelocita) return translated("tikora::Status", "Stato: velocità errata");
  if (status == kStatoFrequenza) return translated("tikora::Status", "Stato: frequenza errata");
  if (status == kStatoGruppi) return translated("tikora::Status", "Stato: numero gruppi errato");
  if (status == kStatoFattoreForma)
    return translated("tikora::Status", "Stato: fattore di forma errato");
  if (status == kErroreCreazione)
    return translated("tikora::Status", "Errore nella creazione del file");
  if (status == kStatoPronto) return translated("tikora::Status", "Stato: pronto");
  if (status == kStatoTroppoLungo)
    return translated("tikora::Status", "Stato: esercizio troppo lungo per un file WAV");
  return std::string(status);
}

}  // namespace tikora
