/*
 * Builds and runs the practice window. Four tabbed pages are made and wired to the window's slots
 * and the journal, and the settings are loaded before the journal is opened. Sending and
 * recognition results go into the journal, and the progress page is refreshed from it. Closing
 * passes through closeEvent, which may keep an unchecked copy for the next run or ask before
 * dropping it. It then closes the journal and, through finish, saves the settings once.
 */
#include "practice_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>

#include "describe.h"
#include "exercise_page.h"
#include "history_csv.h"
#include "icon.h"
#include "journal_messages.h"
#include "page_tabs.h"
#include "page_widgets.h"
#include "pending_copy.h"
#include "player_strip.h"
#include "practice_settings_store.h"
#include "practice_window_parts.h"
#include "progress_page.h"
#include "recognition_page.h"
#include "sending_page.h"
#include "sending_record.h"
#include "settings_row.h"
#include "ui_language.h"
#include "widget_accessibility.h"

namespace tikora {
namespace {

// Said while a large pending file is taken in.
QString takingInNote() {
  return PracticeWindow::tr("Sto aggiungendo alla storia i risultati rimasti in attesa…");
}

}  // namespace

PracticeWindow::PracticeWindow(PracticeServices services, std::optional<std::uint64_t> seed,
                               QWidget* parent)
    : QMainWindow(parent),
      services_(std::move(services)),
      journal_(services_.files, services_.dataFolder),
      exercise_(services_.exerciseFiles, services_.temporaryFolder, QStringLiteral("esercizio.wav"),
                seed),
      seed_(seed) {
  installWidgetAccessibility();
  setWindowTitle(tr("Tikora Allenamento"));
  setWindowIcon(programIcon(kPracticeTile));
  buildPages();
  buildMenu();
  connectPages();
  loadSettings();
  newSendingTarget();
  // A large pending file is taken in between the window's events.
  takeIn_ = new QTimer(this);
  connect(takeIn_, &QTimer::timeout, this, &PracticeWindow::takeInStep);
  // InSteps lets open leave a large pending file partly taken in; takingIn then reports it, and
  // the timer takes in the rest.
  openMessage_ = journal_.open(PracticeJournal::TakeIn::InSteps);
  exercisePage_->setHistoryProblem(openMessage_);
  if (journal_.takingIn()) {
    QString note = openMessage_;
    // The taking-in note is appended to whatever open reported, so the learner sees both.
    addLine(note, takingInNote());
    exercisePage_->setHistoryProblem(note);
    // A zero interval fires as soon as pending events are handled, so the window stays responsive
    // while the file goes in step by step.
    takeIn_->start(0);
  }
  showProgress();
  exercisePage_->settings()->firstField()->setFocus();
  restorePendingCopy();
}

PracticeWindow::~PracticeWindow() {
  // finish is guarded by finished_, so after a close that already ran it, this call does nothing
  // more.
  finish();
  exercisePage_->player()->carica("");
  recognitionPage_->player()->carica("");
}

void PracticeWindow::buildPages() {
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
  // The MIDI source is opened only when the services supply an opener.
  if (services_.openMidi) sendingPage_->setMidiSource(services_.openMidi());
  tabs_->addTab(scrolling(sendingPage_), tr("Tras&missione"));
  // With a seed, both the sending targets and the recognition page draw repeatably.
  if (seed_) sendingRnd_.seed(*seed_);
  recognitionPage_ = new RecognitionPage;
  if (seed_) recognitionPage_->setSeed(*seed_);
  recognitionPage_->setAudio(services_.exerciseFiles, services_.temporaryFolder);
  tabs_->addTab(scrolling(recognitionPage_), tr("Riconoscimento (&J)"));
}

void PracticeWindow::connectPages() {
  connect(recognitionPage_, &RecognitionPage::startRequested, this,
          &PracticeWindow::startRecognition);
  connect(recognitionPage_, &RecognitionPage::finished, this,
          [this](const RecognitionSession& session) {
            const QString problem = journal_.addRecognition(session);
            if (!problem.isEmpty()) recognitionPage_->setStatus(problem);
          });
  connect(exercisePage_, &ExercisePage::startRequested, this, &PracticeWindow::start);
  connect(exercisePage_, &ExercisePage::checkRequested, this, &PracticeWindow::check);
  connect(exercisePage_, &ExercisePage::removeLastRequested, this, [this] {
    // Removing the last means the newest record, at index size-1; with an empty history nothing
    // happens.
    if (!journal_.records().empty()) removeExercise(journal_.records().size() - 1);
  });
  connect(progressPage_, &ProgressPage::removeRequested, this, &PracticeWindow::removeExercise);
  connect(exercisePage_, &ExercisePage::proposalTaken, progressPage_, &ProgressPage::takeProposal);
  // Choosing a lesson on the progress page switches to the exercise tab with that Koch lesson
  // selected and the proposal cleared.
  connect(progressPage_, &ProgressPage::proposalTaken, this, [this](int lesson) {
    exercisePage_->settings()->selectKochLesson(lesson);
    showProgress();
    exercisePage_->showProposal({}, {});
    exercisePage_->setStatus(tr("Lezione %1 scelta: premi Inizia per il primo esercizio.")
                                 .arg(shownLocale().toString(lesson)));
    tabs_->setCurrentIndex(0);
    exercisePage_->settings()->firstField()->setFocus();
  });
  connect(sendingPage_, &SendingPage::newTargetRequested, this, &PracticeWindow::newSendingTarget);
  connect(sendingPage_, &SendingPage::scored, this, [this] {
    // The score is stored with the target, the decoded text and the current UTC time. Any problem
    // the journal reports goes to the sending page, and the progress page then shows the recent
    // sendings.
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

QString PracticeWindow::exportCsv(const QString& path) {
  return QString::fromStdString(
      csvExportMessage(exportHistoryCsv(services_.files, path.toStdString(), journal_.records())));
}

bool PracticeWindow::exportFromMenu() {
  const QString path = QFileDialog::getSaveFileName(
      this, tr("Esporta la cronologia"),
      QDir::home().filePath(QStringLiteral("cronologia-tikora.csv")), tr("CSV (*.csv)"));
  // An empty path means the save dialog was cancelled.
  if (path.isEmpty()) return false;
  const QString problem = exportCsv(path);
  exercisePage_->setStatus(problem.isEmpty() ? tr("Cronologia esportata in %1.").arg(path)
                                             : problem);
  // True only when the file was written, which the held-results loop relies on.
  return problem.isEmpty();
}

void PracticeWindow::closeEvent(QCloseEvent* event) {
  ExercisePage& page = *exercisePage_;
  // At a system end nothing is asked: an unchecked copy is kept in the settings along with the
  // exercise's settings. Otherwise the learner may refuse to drop the copy, and the close is
  // ignored.
  if (endedBySystem_ && page.hasUncheckedCopy()) {
    keepPendingCopy(services_.settings.values(), {sentText(), exerciseSettings_, page.copy()});
  } else if (!page.mayDropCopy(tr("Chiudi"), tr("La copia non è ancora stata verificata. "
                                                "Chiudere la finestra e cancellarla?"))) {
    return event->ignore();
  }
  const JournalClose closed = journal_.close();
  // If the journal could not keep its results, the learner chooses; staying ignores the close.
  if (!closed.kept && !mayCloseWithHeldResults(closed.message)) return event->ignore();
  finish();
  event->accept();
}

// Asks what to do with results that can be kept nowhere: export them, close
// all the same, or stay.
bool PracticeWindow::mayCloseWithHeldResults(const QString& message) {
  // Loops until a choice ends it: a failed or cancelled export shows the box again instead of
  // closing with the results lost.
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
    // Any other answer, Cancel included, means stay.
    if (box.clickedButton() != exportButton) return false;
    if (exportFromMenu()) return true;
  }
}

void PracticeWindow::endBySystem() {
  endedBySystem_ = true;
  // The flag makes closeEvent skip its questions for this close.
  close();
}

void PracticeWindow::finish() {
  // Runs once, whether reached from closeEvent or from the destructor.
  if (finished_) return;
  finished_ = true;
  // The timer is stopped first, so no take-in step runs against a closed journal.
  takeIn_->stop();
  journal_.close();
  saveSettings();
}

}  // namespace tikora
