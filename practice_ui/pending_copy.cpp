#include "pending_copy.h"

#include <QSettings>

#include "answer_key.h"
#include "practice_recipe.h"
#include "signs.h"

namespace tikora {
namespace {

// The exercise as an answer key's details tell it, so that what reads keys
// reads it back; the text as keyed, byte for byte.
constexpr char kDetails[] = "copiaInSospeso/dettagli";
constexpr char kSent[] = "copiaInSospeso/inviato";
constexpr char kCopy[] = "copiaInSospeso/copia";

}  // namespace

void keepPendingCopy(QSettings& store, const PendingCopy& pending) {
  store.setValue(kDetails,
                 QString::fromStdString(describeExercise(practiceFacts(pending.settings)).details));
  store.setValue(kSent, QByteArray::fromStdString(pending.keyed));
  store.setValue(kCopy, pending.copy);
}

std::optional<PendingCopy> takePendingCopy(QSettings& store, const PracticeSettings& otherwise) {
  const std::string details = "# " + store.value(kDetails).toString().toStdString() + '\n';
  const std::string keyed = store.value(kSent).toByteArray().toStdString();
  const QString copy = store.value(kCopy).toString();
  store.remove(QStringLiteral("copiaInSospeso"));
  const AnswerKeyReading head = readAnswerKeyHeader(details);
  if (keyed.empty() || !head.problem.empty() || !head.facts.cpm) return std::nullopt;
  return PendingCopy{keyed, settingsFromKey(head.facts, writtenSigns(keyed), otherwise), copy};
}

}  // namespace tikora
