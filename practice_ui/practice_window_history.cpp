// The practice window and its history: copies checked against answer keys,
// exercises removed, the pending file taken in, the progress shown.
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>

#include "chart_points.h"
#include "copy_record.h"
#include "exercise_page.h"
#include "exercise_table.h"
#include "journal_messages.h"
#include "key_check_dialog.h"
#include "key_file.h"
#include "lesson_proposal.h"
#include "pending_check.h"
#include "practice_recipe.h"
#include "practice_window.h"
#include "practice_window_parts.h"
#include "progress_page.h"
#include "settings_row.h"

namespace tikora {
namespace {

// How long each step of taking in a pending file may keep the window busy.
constexpr std::chrono::milliseconds kTakeInStep{30};

// Holds a timer still while a question is asked (its dialog runs the
// events), so that the records do not move under it.
class TimerHeld {
 public:
  // Remembers whether the timer was running and stops it; the destructor restarts it only if it
  // was. Copying is deleted so one hold cannot restart the timer twice.
  explicit TimerHeld(QTimer* timer) : timer_(timer), active_(timer->isActive()) { timer_->stop(); }
  ~TimerHeld() {
    if (active_) timer_->start();
  }
  TimerHeld(const TimerHeld&) = delete;
  TimerHeld& operator=(const TimerHeld&) = delete;

 private:
  QTimer* timer_;
  bool active_;
};

}  // namespace

void PracticeWindow::checkFromFile() {
  const QString path = QFileDialog::getOpenFileName(
      this, tr("Verifica da file"), QDir::homePath(),
      tr("Chiavi degli esercizi (*.chiave.txt);;Testi (*.txt);;Tutti i file (*)"));
  // A cancelled file dialog gives an empty path and nothing happens.
  if (!path.isEmpty()) checkKeyFile(path);
}

// Returns true only when the result is saved in the history; every other exit returns false.
bool PracticeWindow::checkKeyFile(const QString& path) {
  const KeyFileReading key = readKeyFile(path);
  if (!key.problem.isEmpty()) {
    QMessageBox::warning(this, tr("Verifica da file"), key.problem);
    return false;
  }
  const QString name = QFileInfo(path).fileName();
  KeyCheckDialog dialog(name, key.about, this);
  // A cancelled dialog returns without a status.
  if (dialog.exec() != QDialog::Accepted) return false;
  const std::string copy = dialog.copy().toStdString();
  ExercisePage& page = *exercisePage_;
  if (copy.size() > kMaxCopyTextBytes) {
    page.setStatus(tr("La copia è troppo lunga per un esercizio (più di %1 KiB): non verificata.")
                       .arg(kMaxCopyTextBytes / 1024));
    return false;
  }
  const CopyComparison cmp = compareCopy(key.text, copy);
  page.showResult(cmp, false);
  // The result is shown on the first tab and scrolled into view.
  tabs_->setCurrentIndex(0);
  exerciseArea_->ensureWidgetVisible(page.resultView());
  const PracticeSettings settings =
      settingsFromKey(key.facts, key.text, page.settings()->settings());
  const std::string keyed = keyedOfSentText(key.text);
  PracticeRecord record =
      practiceRecord(cmp, keyed, settings, key.facts.dateTimeUtc.value_or(nowUtc().toStdString()));
  // The digest is of the keyed text and the key's date, or an empty date, so the same key checked
  // again gives the same digest.
  record.keyDigest = answerKeyDigest(keyed, key.facts.dateTimeUtc.value_or(""));
  // The history holds only what can have happened.
  if (const std::string problem = resultProblem(record); !problem.empty()) {
    page.setStatus(tr("Copia verificata con la chiave %1 ma non salvata: nella chiave %2.")
                       .arg(name, QString::fromStdString(problem)));
    return false;
  }
  // checkedWithKey gives the index of an earlier record from this key; it is shown counting from
  // 1.
  if (const std::optional<std::size_t> before = journal_.checkedWithKey(record.keyDigest)) {
    const QString asked =
        tr("La cronologia ha già una copia verificata con questa chiave: l'esercizio %1, del %2 "
           "UTC. Salvare anche questo risultato?")
            .arg(*before + 1)
            .arg(exerciseDate(journal_.records()[*before]));
    if (QMessageBox::question(this, tr("Verifica da file"), asked,
                              QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) != QMessageBox::Yes) {
      page.setStatus(tr("Copia verificata con la chiave %1 e non salvata: la cronologia ha già "
                        "un risultato di questa chiave.")
                         .arg(name));
      return false;
    }
  }
  page.setHistoryProblem(journal_.add(record));
  page.setRemovable(true);
  showProgress();
  page.setStatus(tr("Copia verificata con la chiave %1 e salvata nella cronologia.").arg(name));
  return true;
}

bool PracticeWindow::removeExercise(std::size_t index) {
  if (index >= journal_.records().size()) return false;
  // Held for the whole method, so takeInStep cannot add records while the question is open and
  // shift index.
  const TimerHeld held(takeIn_);
  const QString title = tr("Elimina dalla cronologia");
  const QString asked =
      tr("Eliminare dalla cronologia l'esercizio %1, del %2 UTC? I progressi, i caratteri più "
         "deboli e la lezione proposta saranno calcolati senza di esso.")
          .arg(index + 1)
          .arg(exerciseDate(journal_.records()[index]));
  if (QMessageBox::question(this, title, asked, QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::No) != QMessageBox::Yes)
    return false;
  // Taken before removing, while the size still counts this record.
  const bool newest = index + 1 == journal_.records().size();
  ExercisePage& page = *exercisePage_;
  if (const QString problem = journal_.remove(index); !problem.isEmpty()) {
    page.setHistoryProblem(problem);
    QMessageBox::warning(this, title, problem);
    return false;
  }
  // Only removing the newest record turns removal off on the exercise page.
  if (newest) page.setRemovable(false);
  showProgress();
  const QString done = tr("Esercizio %1 eliminato dalla cronologia.").arg(index + 1);
  page.setStatus(done);
  page.announce(done);
  return true;
}

// Run by the takeIn_ timer; each call takes in records for at most 30 ms and keeps the window free
// between calls.
void PracticeWindow::takeInStep() {
  const std::size_t shown = journal_.records().size();
  const QString message = journal_.takeInSome(kTakeInStep);
  if (journal_.takingIn()) {
    // The table reads the records where they are: it learns of the new ones.
    if (journal_.records().size() != shown) progressPage_->showExercises(journal_.records());
    return;
  }
  // Once finished, the timer stops and the opening message with the last one is shown, then the
  // whole progress.
  takeIn_->stop();
  QString said = openMessage_;
  addLine(said, message);
  exercisePage_->setHistoryProblem(said);
  showProgress();
}

// Refreshes every part of the progress page from the journal; the proposal is judged against the
// current settings row.
void PracticeWindow::showProgress() {
  progressPage_->showChart(chartPoints(journal_.series()));
  progressPage_->showExercises(journal_.records());
  progressPage_->showWeakest(weakestCharacters(journal_.recentRates(), kWeakestShown));
  progressPage_->showSendings(recentSendings(journal_.sendings(), kSendingsShown));
  progressPage_->showConditions(journal_.conditionRates());
  progressPage_->showProposal(
      proposalFor(journal_.proposal(), exercisePage_->settings()->settings()));
}

}  // namespace tikora
