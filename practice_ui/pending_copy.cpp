#include "pending_copy.h"

#include <QSettings>

#include "answer_key.h"
#include "practice_recipe.h"
#include "settings_keys.h"
#include "signs.h"

namespace tikora {
namespace {

// The exercise as an answer key's details tell it, so that what reads keys
// reads it back; the text as keyed, byte for byte.
using settings_keys::kPendingCopyDetails;
using settings_keys::kPendingCopySent;
using settings_keys::kPendingCopyText;

}  // namespace

void keepPendingCopy(QSettings& store, const PendingCopy& pending) {
  store.setValue(kPendingCopyDetails,
                 QString::fromStdString(describeExercise(practiceFacts(pending.settings)).details));
  store.setValue(kPendingCopySent, QByteArray::fromStdString(pending.keyed));
  store.setValue(kPendingCopyText, pending.copy);
}

std::optional<PendingCopy> takePendingCopy(QSettings& store, const PracticeSettings& otherwise) {
  const std::string details =
      "# " + store.value(kPendingCopyDetails).toString().toStdString() + '\n';
  const std::string keyed = store.value(kPendingCopySent).toByteArray().toStdString();
  const QString copy = store.value(kPendingCopyText).toString();
  store.remove(QLatin1String(settings_keys::kPendingCopyGroup));
  const AnswerKeyReading head = readAnswerKeyHeader(details);
  if (keyed.empty() || !head.problem.empty() || !head.facts.cpm) return std::nullopt;
  return PendingCopy{keyed, settingsFromKey(head.facts, writtenSigns(keyed), otherwise), copy};
}

}  // namespace tikora
