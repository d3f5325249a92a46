/*
 * Reads a file chosen for "Verifica da file…" and returns either a reason to refuse it or its
 * text, head facts and a description for the learner. The checks run in order: open, size limit,
 * header, at least one sent group. The first one that fails sets problem and returns. The text is
 * filled in before the header check, so it is still there when a later check fails.
 */
#include "key_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "copy_text.h"

namespace tikora {
namespace {

// A key of a hundred groups is under a kilobyte; a sent text is checked up
// to kMaxCopyTextBytes, with room for a head.
constexpr qint64 kMostBytes = 2 * kMaxCopyTextBytes;

// A free function has no QObject tr, so this one files its strings under the "KeyFile" translation
// context.
QString tr(const char* text) { return QCoreApplication::translate("KeyFile", text); }

}  // namespace

KeyFileReading readKeyFile(const QString& path) {
  KeyFileReading key;
  const QString name = QFileInfo(path).fileName();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    key.problem = tr("Il file «%1» non si può leggere: %2").arg(name, file.errorString());
    return key;
  }
  // Reading one byte past the limit tells an oversized file from one exactly at the limit without
  // reading the whole file.
  const QByteArray bytes = file.read(kMostBytes + 1);
  if (bytes.size() > kMostBytes) {
    key.problem = tr("Il file «%1» è troppo grande per la chiave di un esercizio.").arg(name);
    return key;
  }
  // The bytes are kept as they are, with no encoding conversion.
  key.text = bytes.toStdString();
  const AnswerKeyReading head = readAnswerKeyHeader(key.text);
  if (!head.problem.empty()) {
    key.problem = tr("Il file «%1» non è una chiave valida. %2.")
                      .arg(name, QString::fromStdString(head.problem));
    return key;
  }
  // A well-formed head is not enough: the body must hold at least one sent group.
  if (readSentText(key.text).groups() == 0) {
    key.problem = tr("Il file «%1» non contiene gruppi inviati.").arg(name);
    return key;
  }
  key.facts = head.facts;
  // With no cpm in the head, facts are still copied, and the learner is told that the window's
  // settings will be recorded.
  if (!key.facts.cpm) {
    key.about =
        tr("Il file non dice con quali impostazioni è stato fatto l'esercizio: "
           "si salvano quelle della finestra.");
    return key;
  }
  const ExerciseDescription description = describeExercise(key.facts);
  key.about = QString::fromStdString(description.details);
  if (key.facts.dateTimeUtc)
    key.about +=
        QLatin1Char('\n') +
        tr("Esercizio del %1").arg(QString::fromStdString(key.facts.dateTimeUtc->substr(0, 10)));
  return key;
}

}  // namespace tikora
