/*
 * Writes choice_.count exercises, one on each turn of the event loop, each with its audio and key
 * file made through an ExportBatch, under a window-modal progress dialog. start checks the folder
 * and queues step. Each step builds the job and its facts, makes the recipe, exports, keeps the
 * batch's files and queues itself again until the count is reached. end runs at most once, guarded
 * by over_: it abandons the batch on failure or cancel, removes the progress dialog and emits
 * finished. field_ tells which dialog field a failure concerns.
 */
#include "listening_export.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTimer>
#include <cerrno>
#include <random>

#include "practice_recipe.h"

namespace tikora {
namespace {

// The quality of the lossy formats: speech-band audio in a small file.
constexpr double kQuality = 0.3;

// Two draws are combined, the first shifted into the high 32 bits.
std::uint64_t freshSeed() {
  std::random_device device;
  return std::uint64_t{device()} << 32 | device();
}

}  // namespace

// dateTimeUtc_ and day_ are taken once, so every exercise of the export shares them. day_ is the
// local date, while dateTimeUtc_ is in UTC. batch_ is built from choice_ and day_, so those two
// must be declared before it.
ListeningExport::ListeningExport(ListeningChoice choice, PracticeSettings settings,
                                 std::vector<CharacterWeight> weights,
                                 std::optional<std::uint64_t> seed, QWidget* window)
    : QObject(window),
      choice_(std::move(choice)),
      settings_(std::move(settings)),
      weights_(std::move(weights)),
      seed_(seed),
      dateTimeUtc_(QDateTime::currentDateTimeUtc().toString(Qt::ISODate)),
      day_(QDate::currentDate().toString(Qt::ISODate)),
      batch_(choice_.folder.toStdString(), "tikora-" + day_.toStdString(),
             choice_.extension.toStdString()) {
  progress_ = new QProgressDialog(tr("Esportazione degli esercizi per l'ascolto…"), tr("Annulla"),
                                  0, choice_.count, window);
  progress_->setObjectName(QStringLiteral("avanzamentoEsportazione"));
  progress_->setWindowTitle(tr("Esporta per l'ascolto"));
  progress_->setWindowModality(Qt::WindowModal);
  // A minimum duration of 0 shows the dialog straight away.
  progress_->setMinimumDuration(0);
  // With no auto reset or close, the dialog stays up until end cancels it.
  progress_->setAutoReset(false);
  progress_->setAutoClose(false);
  connect(progress_, &QProgressDialog::canceled, this, [this] {
    cancelled_ = true;
    end(false, tr("Esportazione annullata: nessun file è rimasto nella cartella."));
  });
}

ListeningExport::~ListeningExport() {
  // An export destroyed before it ends leaves none of its files.
  if (!over_) batch_.abandon();
}

void ListeningExport::start() {
  // field_ is set to Folder before the check, so a refusal here points at the folder field.
  field_ = ListeningField::Folder;
  if (!QFileInfo(choice_.folder).isDir())
    return end(false, tr("La cartella «%1» non c'è: scegline un'altra.").arg(choice_.folder));
  field_ = ListeningField::None;
  progress_->setValue(0);
  // Queuing the first step returns to the event loop, so the dialog can paint and Annulla works
  // between exercises.
  QTimer::singleShot(0, this, &ListeningExport::step);
}

void ListeningExport::step() {
  // A step already queued when the export ended does nothing.
  if (over_) return;
  const ExportBatch::Files files = batch_.next();
  ExportJob job;
  job.audioPath = files.audioTemporary;
  job.audioName = files.audio;
  job.keyPath = files.keyTemporary;
  job.keyName = files.key;
  job.format = choice_.format;
  job.quality = kQuality;
  job.speech = choice_.speech;
  job.rate = exportRate(choice_.format, job.rate);
  // With a given seed, exercise n uses seed plus n: a seed of 100 gives 100, 101, 102. Without
  // one, each exercise draws a fresh seed.
  job.seed = seed_ ? *seed_ + static_cast<std::uint64_t>(written_) : freshSeed();
  ExerciseFacts facts = practiceFacts(settings_);
  facts.seed = job.seed;
  facts.dateTimeUtc = dateTimeUtc_.toStdString();
  facts.day = day_.toStdString();
  facts.number = files.number;
  if (job.speech.on) facts.speech = speechDetails(job.speech);
  job.description = describeExercise(facts);
  std::string materialProblem;
  const ExerciseRecipe recipe =
      practiceRecipe(settings_, weights_, job.rate, job.seed, materialProblem);
  if (!materialProblem.empty()) return end(false, QString::fromStdString(materialProblem));
  const ExportOutcome outcome = exportExercise(job, recipe);
  if (!outcome.ok()) return end(false, failure(outcome));
  // A non-zero code from keep, an errno value, ends the export with a file message.
  if (const std::int32_t code = batch_.keep(); code != 0) return end(false, fileProblem(code));
  progress_->setValue(++written_);
  if (written_ < choice_.count) {
    QTimer::singleShot(0, this, &ListeningExport::step);
    return;
  }
  end(true,
      (written_ == 1 ? tr("Un esercizio esportato in %1, con la sua chiave.")
                     : tr("%1 esercizi esportati in %2, ognuno con la sua chiave.").arg(written_))
          .arg(choice_.folder));
}

void ListeningExport::end(bool done, const QString& message) {
  if (over_) return;
  over_ = true;
  // Only a failed or cancelled export abandons the batch; a finished one keeps every file.
  if (!done) batch_.abandon();
  // Gone for good: cancel() also stops the timer that would show it later.
  disconnect(progress_, nullptr, this, nullptr);
  progress_->cancel();
  // deleteLater, because end may be running inside progress_'s own canceled signal.
  progress_->deleteLater();
  emit finished(done, message);
}

QString ListeningExport::fileProblem(std::int32_t code) {
  field_ = ListeningField::Folder;
  const QString none = tr("Nessun file dell'esportazione è rimasto.");
  // A full disk or a used-up quota.
  if (code == ENOSPC || code == EDQUOT)
    return tr("Il disco della cartella «%1» è pieno.").arg(choice_.folder) + QLatin1Char(' ') +
           none;
  // A missing permission or a read-only file system.
  if (code == EACCES || code == EPERM || code == EROFS)
    return tr("Nella cartella «%1» non si può scrivere.").arg(choice_.folder) + QLatin1Char(' ') +
           none;
  return tr("Errore n. %1 nella scrittura nella cartella «%2».").arg(code).arg(choice_.folder) +
         QLatin1Char(' ') + none;
}

QString ListeningExport::failure(const ExportOutcome& outcome) {
  switch (outcome.problem) {
    // None leaves the switch and gives an empty message.
    case ExportProblem::None:
      break;
    case ExportProblem::Generate:
      // Creation and write failures of the audio file are worded like those of the key, from their
      // errno code; any other generator problem uses its status line.
      if (outcome.generate.problem == GenerateProblem::FileCreation ||
          outcome.generate.problem == GenerateProblem::FileWrite)
        return fileProblem(outcome.code);
      return QString::fromStdString(statusLine(outcome.generate));
    case ExportProblem::Voice:
      field_ = ListeningField::Voice;
      return tr("La voce «%1» di espeak-ng non è disponibile.")
          .arg(QString::fromStdString(choice_.speech.voice));
    case ExportProblem::Key:
      return fileProblem(outcome.code);
  }
  return {};
}

}  // namespace tikora
