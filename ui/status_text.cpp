#include "status_text.h"

#include <QCoreApplication>
#include <string>

#include "status.h"
#include "wav_size.h"

namespace tikora {
namespace {

constexpr const char* kContext = "tikora::Status";

// The engine's texts as the translations know them; each is the engine's
// own text to the character (checked as the program is compiled).
constexpr std::string_view kStatuses[] = {
    QT_TRANSLATE_NOOP("tikora::Status", "Stato: generazione gruppi"),
    QT_TRANSLATE_NOOP("tikora::Status", "Stato: velocità errata"),
    QT_TRANSLATE_NOOP("tikora::Status", "Stato: frequenza errata"),
    QT_TRANSLATE_NOOP("tikora::Status", "Stato: numero gruppi errato"),
    QT_TRANSLATE_NOOP("tikora::Status", "Stato: fattore di forma errato"),
    QT_TRANSLATE_NOOP("tikora::Status", "Errore nella creazione del file"),
    QT_TRANSLATE_NOOP("tikora::Status", "Stato: pronto"),
    QT_TRANSLATE_NOOP("tikora::Status", "Stato: esercizio troppo lungo per un file WAV")};
static_assert(kStatuses[0] == kStatoGenerazione && kStatuses[1] == kStatoVelocita &&
              kStatuses[2] == kStatoFrequenza && kStatuses[3] == kStatoGruppi &&
              kStatuses[4] == kStatoFattoreForma && kStatuses[5] == kErroreCreazione &&
              kStatuses[6] == kStatoPronto && kStatuses[7] == kStatoTroppoLungo);

// "Stato: errore n. " and the code as the engine writes it (statoErrore): a
// blank or the minus sign, then the digits, which stay as they are.
constexpr std::string_view kErrorPrefix = "Stato: errore n. ";
constexpr const char* kErrorPattern = QT_TRANSLATE_NOOP("tikora::Status", "Stato: errore n. %1");

}  // namespace

QString statusText(std::string_view italian) {
  if (italian.starts_with(kErrorPrefix)) {
    const std::string_view code = italian.substr(kErrorPrefix.size());
    return QCoreApplication::translate(kContext, kErrorPattern)
        .arg(QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size())));
  }
  const std::string source(italian);
  return QCoreApplication::translate(kContext, source.c_str());
}

}  // namespace tikora
