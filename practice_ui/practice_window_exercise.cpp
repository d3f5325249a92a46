// The practice window's exercises: started, checked, drawn for the
// recognition drill and the sending page, and exported for listening.
#include <QMessageBox>
#include <QScrollArea>

#include "conditions/band_choice.h"
#include "copy_record.h"
#include "copy_text.h"
#include "exercise_page.h"
#include "koch.h"
#include "listening_export.h"
#include "page_widgets.h"
#include "player_strip.h"
#include "practice_recipe.h"
#include "practice_settings_store.h"
#include "practice_window.h"
#include "practice_window_parts.h"
#include "progress_page.h"
#include "recognition_page.h"
#include "sending_page.h"
#include "settings_row.h"
#include "signs.h"
#include "spoken_groups.h"

namespace tikora {
namespace {

// Why the exercise's set of one's own cannot be drawn from, read as
// tikora-gen reads --chars; empty when it can (or is not chosen).
QString customSetProblem(const CharacterSetChoice& choice) {
  // Only a Custom choice is checked; every other kind returns an empty string, which callers read
  // as no problem.
  if (choice.kind != CharacterSetKind::Custom) return {};
  std::string refused;
  // When the text cannot be read, signAlphabetOf returns nothing and fills refused with the part
  // that has no Morse code; the message quotes that part.
  const std::optional<std::string> alphabet = signAlphabetOf(choice.custom, refused);
  if (!alphabet)
    return PracticeWindow::tr(
               "«%1» non ha un codice Morse: scegli lettere, cifre, punteggiatura "
               "o segni scritti come <AR>, <SK>, <BT>, <KN>, <BK>, <SN>, <CT>.")
        .arg(QString::fromStdString(refused));
  // An alphabet with fewer than two entries is refused with its own message.
  if (alphabet->size() < 2) return PracticeWindow::tr("Scegli almeno due caratteri diversi.");
  return {};
}

}  // namespace

// The settings are filled even when problem is set, so every caller tests problem before using
// them.
PracticeWindow::Chosen PracticeWindow::chosenSettings() const {
  Chosen chosen{exercisePage_->settings()->settings(), {}};
  chosen.problem = customSetProblem(chosen.settings.characters);
  return chosen;
}

void PracticeWindow::start() {
  ExercisePage& page = *exercisePage_;
  // Declining leaves the current exercise and its unchecked copy as they are.
  if (!page.mayDropCopy(tr("Nuovo esercizio"), tr("La copia non è ancora stata verificata. "
                                                  "Iniziare un nuovo esercizio e cancellarla?")))
    return;
  // The checks run in order (custom set, then band conditions), and the settings are saved only
  // after both pass, so a refused choice is not written.
  const Chosen chosen = chosenSettings();
  if (!chosen.problem.isEmpty()) return page.setStatus(chosen.problem);
  const PracticeSettings& settings = chosen.settings;
  if (const ConditionsOutcome band =
          checkConditions(settings.conditions.band, settings.frequencyHz);
      !band.ok())
    return page.setStatus(QString::fromStdString(conditionsMessage(band)));
  page.settings()->save(services_.settings.values());
  services_.settings.write();
  // The weights are empty when adaptive groups are off.
  const GenerateOutcome outcome =
      exercise_.generate(settings, drawWeights(settings), *page.player());
  // A problem with the material wins over the outcome's own status line.
  if (!exercise_.materialProblem().empty())
    return page.exerciseFailed(QString::fromStdString(exercise_.materialProblem()));
  if (!outcome.ok()) return page.exerciseFailed(QString::fromStdString(statusLine(outcome)));
  // Set only on success; check() records these settings, not whatever the row shows when the copy
  // is checked.
  exerciseSettings_ = settings;
  // The new exercise is not in the history yet, so there is nothing to remove.
  page.setRemovable(false);
  page.exerciseReady(page.player()->hasAudioOutput()
                         ? tr("Esercizio pronto: ascolta e scrivi la copia.")
                         : tr("Esercizio pronto, ma non si sente: nessuna uscita "
                              "audio disponibile. Partirà appena ce ne sarà una."));
  // At a large scale the copy box can be below the page's fold.
  if (QWidget* focus = page.focusWidget()) bringIntoView(exerciseArea_, focus);
}

// Returns empty when adaptive groups are off; otherwise weights the chosen alphabet, or the 26
// letters and 10 digits when alphabetFor gives nothing, by the journal's recent error rate of each
// character.
std::vector<CharacterWeight> PracticeWindow::drawWeights(const PracticeSettings& settings) {
  if (!exercisePage_->adaptiveGroups()) return {};
  std::string alphabet = alphabetFor(settings.characters);
  if (alphabet.empty()) alphabet = alphabetOf("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
  return adaptiveWeights(alphabet, journal_.recentRates());
}

void PracticeWindow::check() {
  // Nothing has been sent yet, so there is nothing to check.
  if (sentText().empty()) return;
  ExercisePage& page = *exercisePage_;
  // A head copy is neither compared nor recorded: the sent text is only shown, written and spoken.
  if (page.headCopy()) {
    page.showAnswers(QString::fromStdString(writtenSigns(sentText())),
                     QString::fromStdString(spokenText(sentText())));
    return page.setStatus(tr("Testo mostrato. Premi Inizia per il prossimo."));
  }
  // The limit is in bytes of the UTF-8 text and shown in KiB by dividing by 1024.
  const std::string copy = page.copy().toStdString();
  // A check of a copy within the limit answers at once; anything longer is
  // not a copy of one exercise.
  if (copy.size() > kMaxCopyTextBytes)
    return page.setStatus(tr("La copia è troppo lunga per un esercizio (più di %1 KiB): "
                             "togli ciò che non hai copiato da questo esercizio.")
                              .arg(kMaxCopyTextBytes / 1024));
  // Checked against the text as written, as tikora-verifica does: <AR> is
  // "+" in a copy.
  const CopyComparison cmp = compareCopy(writtenSigns(sentText()), copy);
  page.showResult(cmp);
  page.setHistoryProblem(
      journal_.add(practiceRecord(cmp, sentText(), exerciseSettings_, nowUtc().toStdString())));
  // The newest record is now this exercise, so it may be removed.
  page.setRemovable(true);
  // showProgress refreshes the proposal, so it must run before proposalText() is read.
  showProgress();
  const QString proposal = progressPage_->proposalText();
  page.showProposal(proposal, progressPage_->proposalButtonText());
  page.setStatus(proposal.isEmpty() ? tr("Esercizio verificato. Premi Inizia per il prossimo.")
                                    : tr("Esercizio verificato. ") + proposal);
  exerciseArea_->ensureWidgetVisible(page.resultView());
}

void PracticeWindow::exportForListening() {
  QSettings& saved = services_.settings.values();
  ListeningDialog dialog(this);
  dialog.load(saved);
  // The lambda holds the local dialog and settings by reference, which stay valid while exec()
  // runs; each request saves the dialog's fields first, so the next opening loads them.
  connect(&dialog, &ListeningDialog::exportRequested, this, [&] {
    dialog.save(saved);
    startListeningExport(dialog.choice(), &dialog);
  });
  dialog.exec();
}

// dialog may be null; failures then go to a message box instead of the dialog.
void PracticeWindow::startListeningExport(const ListeningChoice& choice, ListeningDialog* dialog) {
  const Chosen chosen = chosenSettings();
  // On a settings problem the status, the dialog's refusal and listeningExportFinished(false) all
  // report it, and no export starts.
  if (!chosen.problem.isEmpty()) {
    exercisePage_->setStatus(chosen.problem);
    if (dialog) dialog->refuse(ListeningField::None, chosen.problem);
    emit listeningExportFinished(false, chosen.problem);
    return;
  }
  // The export is parented to the dialog when there is one, so its windows sit over it.
  QWidget* over = dialog ? static_cast<QWidget*>(dialog) : this;
  auto* run =
      new ListeningExport(choice, chosen.settings, drawWeights(chosen.settings), seed_, over);
  // Every end sets and announces the status and emits listeningExportFinished; success closes the
  // dialog, a failure not cancelled is shown in the dialog (with its field) or in a warning box,
  // and a cancelled one shows only the status.
  connect(run, &ListeningExport::finished, this,
          [this, run, dialog](bool done, const QString& message) {
            exercisePage_->setStatus(message);
            exercisePage_->announce(message);
            // deleteLater, since the export is still emitting finished.
            run->deleteLater();
            if (dialog && done) dialog->accept();
            if (dialog && !done && !run->cancelled()) dialog->refuse(run->field(), message);
            if (!dialog && !done && !run->cancelled())
              QMessageBox::warning(this, tr("Esporta per l'ascolto"), message);
            emit listeningExportFinished(done, message);
          });
  run->start();
}

void PracticeWindow::startRecognition() {
  const Chosen chosen = chosenSettings();
  if (!chosen.problem.isEmpty()) return recognitionPage_->setStatus(chosen.problem);
  std::string characters = alphabetFor(chosen.settings.characters);
  // An empty alphabet falls back to the whole Koch order.
  if (characters.empty()) characters = std::string(kKochOrder);
  std::string weak;
  // Takes up to kWeakestShown (10) characters with the most recent errors.
  if (recognitionPage_->weakest()) {
    for (const CharacterErrorRate& c : weakestCharacters(journal_.recentRates(), kWeakestShown))
      weak += c.character;
  }
  recognitionPage_->setStatus(
      !recognitionPage_->weakest() || weak.size() >= 2
          ? tr("Scrivi ogni carattere appena finisce.")
          : tr("Troppo pochi caratteri sbagliati di recente: si usano quelli "
               "della lezione."));
  // Fewer than two weak characters uses the lesson's; with only K weak, weak is "K", size 1, so
  // the lesson's set is drilled. weak is empty when the weakest option is off.
  recognitionPage_->begin(weak.size() >= 2 ? weak : characters, chosen.settings);
}

void PracticeWindow::newSendingTarget() {
  // Uses the settings row as it stands now, not exerciseSettings_.
  sendingPage_->setTarget(sendingTarget(sendingRnd_, exercisePage_->settings()->settings()));
}

}  // namespace tikora
