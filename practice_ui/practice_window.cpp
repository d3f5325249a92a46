#include "practice_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTabWidget>

#include "alsa_midi_source.h"
#include "chart_points.h"
#include "conditions/band_choice.h"
#include "copy_record.h"
#include "copy_text.h"
#include "describe.h"
#include "exercise_page.h"
#include "history_csv.h"
#include "icon.h"
#include "journal_messages.h"
#include "koch.h"
#include "lesson_proposal.h"
#include "listening_export.h"
#include "page_tabs.h"
#include "page_widgets.h"
#include "pending_copy.h"
#include "player_strip.h"
#include "posix_file_store.h"
#include "practice_recipe.h"
#include "practice_window_parts.h"
#include "progress_page.h"
#include "recognition_page.h"
#include "sending_page.h"
#include "sending_record.h"
#include "settings_row.h"
#include "signs.h"
#include "spoken_groups.h"
#include "ui_language.h"
#include "widget_accessibility.h"
#include "window_place.h"

namespace tikora {
namespace {

// Where the window keeps the learner's settings.
constexpr char kSettingsOwner[] = "tikora";
constexpr char kSettingsName[] = "tikora-allenamento";

// The paddle keys: Qt's key and the window system's symbol of each.
constexpr const char* kPaddleKeyNames[] = {"paletti/punto", "paletti/puntoSimbolo", "paletti/linea",
                                           "paletti/lineaSimbolo"};

// Said while a large pending file is taken in.
QString takingInNote() {
  return PracticeWindow::tr("Sto aggiungendo alla storia i risultati rimasti in attesa…");
}

// Why the exercise's set of one's own cannot be drawn from, read as
// tikora-gen reads --chars; empty when it can (or is not chosen).
QString customSetProblem(const CharacterSetChoice& choice) {
  if (choice.kind != CharacterSetKind::Custom) return {};
  std::string refused;
  const std::optional<std::string> alphabet = signAlphabetOf(choice.custom, refused);
  if (!alphabet)
    return PracticeWindow::tr(
               "«%1» non ha un codice Morse: scegli lettere, cifre, punteggiatura "
               "o segni scritti come <AR>, <SK>, <BT>, <KN>, <BK>, <SN>, <CT>.")
        .arg(QString::fromStdString(refused));
  if (alphabet->size() < 2) return PracticeWindow::tr("Scegli almeno due caratteri diversi.");
  return {};
}

}  // namespace

PracticeWindow::PracticeWindow(const QString& dataFolder, std::optional<std::uint64_t> seed,
                               QWidget* parent)
    : QMainWindow(parent), journal_(files_, dataFolder), exercise_(seed), seed_(seed) {
  installWidgetAccessibility();
  setWindowTitle(tr("Tikora Allenamento"));
  setWindowIcon(programIcon(kPracticeTile));
  // This run's exercise folder is in use; those of runs that ended are not.
  exerciseFolderLock_.lock(QFileInfo(exercise_.audioPath()).absolutePath());
  removeLeftoverFolders(QDir::tempPath(), QCoreApplication::applicationName() + QLatin1Char('-'));

  tabs_ = new PageTabs;
  tabs_->setObjectName(QStringLiteral("schede"));
  describe(tabs_, tr("Pagine"), tr("L'esercizio, i progressi e la trasmissione"));
  setCentralWidget(tabs_);
  exercisePage_ = new ExercisePage;
  exerciseArea_ = scrolling(exercisePage_);
  tabs_->addTab(exerciseArea_, tr("Eserci&zio"));
  progressPage_ = new ProgressPage;
  tabs_->addTab(scrolling(progressPage_), tr("Pr&ogressi"));
  sendingPage_ = new SendingPage;
  sendingPage_->setMidiSource(openAlsaMidiSource("Tikora Allenamento"));
  tabs_->addTab(scrolling(sendingPage_), tr("Tras&missione"));
  if (seed) sendingRnd_.seed(*seed);
  recognitionPage_ = new RecognitionPage;
  if (seed) recognitionPage_->setSeed(*seed);
  recognitionPage_->setAudioFolder(QFileInfo(exercise_.audioPath()).absolutePath());
  tabs_->addTab(scrolling(recognitionPage_), tr("Riconoscimento (&J)"));
  connect(recognitionPage_, &RecognitionPage::startRequested, this,
          &PracticeWindow::startRecognition);
  connect(recognitionPage_, &RecognitionPage::finished, this,
          [this](const RecognitionSession& session) {
            const QString problem = journal_.addRecognition(session);
            if (!problem.isEmpty()) recognitionPage_->setStatus(problem);
          });

  buildMenu();
  connect(exercisePage_, &ExercisePage::startRequested, this, &PracticeWindow::start);
  connect(exercisePage_, &ExercisePage::checkRequested, this, &PracticeWindow::check);
  connect(exercisePage_, &ExercisePage::removeLastRequested, this, [this] {
    if (!journal_.records().empty()) removeExercise(journal_.records().size() - 1);
  });
  connect(progressPage_, &ProgressPage::removeRequested, this, &PracticeWindow::removeExercise);
  connect(exercisePage_, &ExercisePage::proposalTaken, progressPage_, &ProgressPage::takeProposal);
  connect(progressPage_, &ProgressPage::proposalTaken, this, [this](int lesson) {
    exercisePage_->settings()->selectKochLesson(lesson);
    showProgress();
    exercisePage_->showProposal({}, {});
    exercisePage_->setStatus(tr("Lezione %1 scelta: premi Inizia per il primo esercizio.")
                                 .arg(shownLocale().toString(lesson)));
    tabs_->setCurrentIndex(0);
    exercisePage_->settings()->firstField()->setFocus();
  });

  const QSettings saved(kSettingsOwner, kSettingsName);
  exercisePage_->settings()->load(saved);
  exercisePage_->setAdaptiveGroups(saved.value("adattivi", false).toBool());
  loadPaddleKeys(saved);
  sendingPage_->setToneVolume(saved.value("volumeTono", 100).toInt());
  placeWindow(this, saved);
  connect(sendingPage_, &SendingPage::newTargetRequested, this, &PracticeWindow::newSendingTarget);
  connect(sendingPage_, &SendingPage::scored, this, [this] {
    sendingPage_->setHistoryProblem(journal_.addSending(
        sendingRecord(sendingPage_->score(), sendingPage_->target(),
                      sendingPage_->decoded().toStdString(), nowUtc().toStdString())));
    progressPage_->showSendings(recentSendings(journal_.sendings(), kSendingsShown));
  });
  // The sidetone sounds as the exercise is set to.
  connect(tabs_, &QTabWidget::currentChanged, this, [this] {
    const PracticeSettings s = exercisePage_->settings()->settings();
    sendingPage_->setTone(s.frequencyHz, s.riseFallMs);
  });
  newSendingTarget();
  // A large pending file is taken in between the window's events.
  takeIn_ = new QTimer(this);
  connect(takeIn_, &QTimer::timeout, this, &PracticeWindow::takeInStep);
  openMessage_ = journal_.open(PracticeJournal::TakeIn::InSteps);
  exercisePage_->setHistoryProblem(openMessage_);
  if (journal_.takingIn()) {
    QString note = openMessage_;
    addLine(note, takingInNote());
    exercisePage_->setHistoryProblem(note);
    takeIn_->start(0);
  }
  showProgress();
  exercisePage_->settings()->firstField()->setFocus();
  restorePendingCopy();
}

PracticeWindow::~PracticeWindow() {
  finish();
  exercisePage_->player()->carica("");
  recognitionPage_->player()->carica("");
}

void PracticeWindow::buildMenu() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  QAction* exportAction = file->addAction(tr("&Esporta la cronologia in CSV…"));
  exportAction->setObjectName(QStringLiteral("esporta"));
  exportAction->setShortcut(QKeySequence(tr("Ctrl+E")));
  connect(exportAction, &QAction::triggered, this, &PracticeWindow::exportFromMenu);
  QAction* listening = file->addAction(tr("Esporta per l'&ascolto…"));
  listening->setObjectName(QStringLiteral("esportaAscolto"));
  listening->setShortcut(QKeySequence(tr("Ctrl+L")));
  connect(listening, &QAction::triggered, this, &PracticeWindow::exportForListening);
  QAction* fromFile = file->addAction(tr("Verifica da &file…"));
  fromFile->setObjectName(QStringLiteral("verificaFile"));
  fromFile->setShortcut(QKeySequence::Open);
  connect(fromFile, &QAction::triggered, this, &PracticeWindow::checkFromFile);
  file->addSeparator();
  QAction* quit = file->addAction(tr("Es&ci"));
  quit->setShortcut(QKeySequence::Quit);
  connect(quit, &QAction::triggered, this, &QWidget::close);
}

void PracticeWindow::start() {
  ExercisePage& page = *exercisePage_;
  if (!page.mayDropCopy(tr("Nuovo esercizio"), tr("La copia non è ancora stata verificata. "
                                                  "Iniziare un nuovo esercizio e cancellarla?")))
    return;
  const PracticeSettings settings = page.settings()->settings();
  if (const QString problem = customSetProblem(settings.characters); !problem.isEmpty())
    return page.setStatus(problem);
  if (const ConditionsOutcome band =
          checkConditions(settings.conditions.band, settings.frequencyHz);
      !band.ok())
    return page.setStatus(QString::fromStdString(conditionsMessage(band)));
  {
    QSettings saved(kSettingsOwner, kSettingsName);
    page.settings()->save(saved);
  }
  const GenerateOutcome outcome =
      exercise_.generate(settings, drawWeights(settings), *page.player());
  if (!exercise_.materialProblem().empty())
    return page.exerciseFailed(QString::fromStdString(exercise_.materialProblem()));
  if (!outcome.ok()) return page.exerciseFailed(QString::fromStdString(statusLine(outcome)));
  exerciseSettings_ = settings;
  page.setRemovable(false);
  page.exerciseReady(page.player()->hasAudioOutput()
                         ? tr("Esercizio pronto: ascolta e scrivi la copia.")
                         : tr("Esercizio pronto, ma non si sente: nessuna uscita "
                              "audio disponibile. Partirà appena ce ne sarà una."));
  // At a large scale the copy box can be below the page's fold.
  if (QWidget* focus = page.focusWidget()) bringIntoView(exerciseArea_, focus);
}

std::vector<CharacterWeight> PracticeWindow::drawWeights(const PracticeSettings& settings) {
  if (!exercisePage_->adaptiveGroups()) return {};
  std::string alphabet = alphabetFor(settings.characters);
  if (alphabet.empty()) alphabet = alphabetOf("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
  return adaptiveWeights(alphabet, journal_.recentRates());
}

void PracticeWindow::exportForListening() {
  QSettings saved(kSettingsOwner, kSettingsName);
  ListeningDialog dialog(this);
  dialog.load(saved);
  connect(&dialog, &ListeningDialog::exportRequested, this, [&] {
    dialog.save(saved);
    startListeningExport(dialog.choice(), &dialog);
  });
  dialog.exec();
}

void PracticeWindow::startListeningExport(const ListeningChoice& choice, ListeningDialog* dialog) {
  const PracticeSettings settings = exercisePage_->settings()->settings();
  if (const QString problem = customSetProblem(settings.characters); !problem.isEmpty()) {
    exercisePage_->setStatus(problem);
    if (dialog) dialog->refuse(ListeningField::None, problem);
    emit listeningExportFinished(false, problem);
    return;
  }
  QWidget* over = dialog ? static_cast<QWidget*>(dialog) : this;
  auto* run = new ListeningExport(choice, settings, drawWeights(settings), seed_, over);
  connect(run, &ListeningExport::finished, this,
          [this, run, dialog](bool done, const QString& message) {
            exercisePage_->setStatus(message);
            exercisePage_->announce(message);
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
  const PracticeSettings settings = exercisePage_->settings()->settings();
  if (const QString problem = customSetProblem(settings.characters); !problem.isEmpty())
    return recognitionPage_->setStatus(problem);
  std::string characters = alphabetFor(settings.characters);
  if (characters.empty()) characters = std::string(kKochOrder);
  std::string weak;
  if (recognitionPage_->weakest()) {
    for (const CharacterErrorRate& c : weakestCharacters(journal_.recentRates(), kWeakestShown))
      weak += c.character;
  }
  recognitionPage_->setStatus(
      !recognitionPage_->weakest() || weak.size() >= 2
          ? tr("Scrivi ogni carattere appena finisce.")
          : tr("Troppo pochi caratteri sbagliati di recente: si usano quelli "
               "della lezione."));
  recognitionPage_->begin(weak.size() >= 2 ? weak : characters, settings);
}

void PracticeWindow::check() {
  if (sentText().empty()) return;
  ExercisePage& page = *exercisePage_;
  if (page.headCopy()) {
    page.showAnswers(QString::fromStdString(writtenSigns(sentText())),
                     QString::fromStdString(spokenText(sentText())));
    return page.setStatus(tr("Testo mostrato. Premi Inizia per il prossimo."));
  }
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
  page.setRemovable(true);
  showProgress();
  const QString proposal = progressPage_->proposalText();
  page.showProposal(proposal, progressPage_->proposalButtonText());
  page.setStatus(proposal.isEmpty() ? tr("Esercizio verificato. Premi Inizia per il prossimo.")
                                    : tr("Esercizio verificato. ") + proposal);
  exerciseArea_->ensureWidgetVisible(page.resultView());
}

void PracticeWindow::newSendingTarget() {
  sendingPage_->setTarget(sendingTarget(sendingRnd_, exercisePage_->settings()->settings()));
}

QString PracticeWindow::exportCsv(const QString& path) {
  return QString::fromStdString(
      csvExportMessage(exportHistoryCsv(files_, path.toStdString(), journal_.records())));
}

bool PracticeWindow::exportFromMenu() {
  const QString path = QFileDialog::getSaveFileName(
      this, tr("Esporta la cronologia"),
      QDir::home().filePath(QStringLiteral("cronologia-tikora.csv")), tr("CSV (*.csv)"));
  if (path.isEmpty()) return false;
  const QString problem = exportCsv(path);
  exercisePage_->setStatus(problem.isEmpty() ? tr("Cronologia esportata in %1.").arg(path)
                                             : problem);
  return problem.isEmpty();
}

void PracticeWindow::closeEvent(QCloseEvent* event) {
  ExercisePage& page = *exercisePage_;
  if (endedBySystem_ && page.hasUncheckedCopy()) {
    QSettings saved(kSettingsOwner, kSettingsName);
    keepPendingCopy(saved, {sentText(), exerciseSettings_, page.copy()});
  } else if (!page.mayDropCopy(tr("Chiudi"), tr("La copia non è ancora stata verificata. "
                                                "Chiudere la finestra e cancellarla?"))) {
    return event->ignore();
  }
  const JournalClose closed = journal_.close();
  if (!closed.kept && !mayCloseWithHeldResults(closed.message)) return event->ignore();
  finish();
  event->accept();
}

// Asks what to do with results that can be kept nowhere: export them, close
// all the same, or stay.
bool PracticeWindow::mayCloseWithHeldResults(const QString& message) {
  for (;;) {
    QMessageBox box(QMessageBox::Warning, tr("Risultati non salvati"), message,
                    QMessageBox::NoButton, this);
    QPushButton* exportButton = box.addButton(tr("&Esporta in CSV…"), QMessageBox::AcceptRole);
    QPushButton* closeButton =
        box.addButton(tr("&Chiudi senza salvarli"), QMessageBox::DestructiveRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(exportButton);
    box.exec();
    if (box.clickedButton() == closeButton) return true;
    if (box.clickedButton() != exportButton) return false;
    if (exportFromMenu()) return true;
  }
}

void PracticeWindow::endBySystem() {
  endedBySystem_ = true;
  close();
}

void PracticeWindow::restorePendingCopy() {
  QSettings saved(kSettingsOwner, kSettingsName);
  ExercisePage& page = *exercisePage_;
  const std::optional<PendingCopy> pending = takePendingCopy(saved, page.settings()->settings());
  if (!pending || !exercise_.generateText(pending->keyed, pending->settings, *page.player()).ok())
    return;
  exerciseSettings_ = pending->settings;
  page.exerciseReady(
      tr("L'ultima volta il programma è stato chiuso prima della verifica: "
         "l'esercizio e la copia sono di nuovo qui."));
  page.restoreCopy(pending->copy);
}

void PracticeWindow::loadPaddleKeys(const QSettings& saved) {
  const auto value = [&](int i) { return saved.value(kPaddleKeyNames[i]); };
  const PaddleKeys keys{{value(0).toInt(), value(1).toUInt()},
                        {value(2).toInt(), value(3).toUInt()}};
  // Never chosen (or not readable): the two Ctrl keys.
  if (keys.dot.key != 0 && keys.dash.key != 0) sendingPage_->setPaddleKeys(keys);
}

void PracticeWindow::savePaddleKeys(QSettings& saved) const {
  const PaddleKeys keys = sendingPage_->paddleKeys();
  const QVariant values[] = {keys.dot.key, keys.dot.nativeKey, keys.dash.key, keys.dash.nativeKey};
  for (int i = 0; i < 4; ++i) saved.setValue(kPaddleKeyNames[i], values[i]);
}

void PracticeWindow::finish() {
  if (finished_) return;
  finished_ = true;
  takeIn_->stop();
  journal_.close();
  QSettings saved(kSettingsOwner, kSettingsName);
  exercisePage_->settings()->save(saved);
  saved.setValue("adattivi", exercisePage_->adaptiveGroups());
  savePaddleKeys(saved);
  saved.setValue("volumeTono", sendingPage_->toneVolume());
  rememberPlace(this, saved);
}

}  // namespace tikora
