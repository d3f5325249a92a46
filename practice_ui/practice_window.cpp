#include "practice_window.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include "announcer.h"
#include "copy_record.h"
#include "copy_report.h"
#include "describe.h"
#include "history_csv.h"
#include "icon.h"
#include "koch.h"
#include "lesson_proposal.h"
#include "player_strip.h"
#include "posix_file_store.h"
#include "progress_chart.h"
#include "progress_series.h"
#include "recent_errors.h"
#include "result_text.h"
#include "settings_row.h"
#include "widget_accessibility.h"

namespace tikora {
namespace {

constexpr std::size_t kWeakestShown = 10;

// Where the window keeps the learner's settings.
constexpr char kSettingsOwner[] = "tikora";
constexpr char kSettingsName[] = "tikora-allenamento";

QLabel* buddyLabel(const char* text, QWidget* buddy) {
  auto* label = new QLabel(QString::fromUtf8(text));
  label->setBuddy(buddy);
  return label;
}

QLabel* wrappingLabel(const char* objectName) {
  auto* label = new QLabel;
  label->setObjectName(QString::fromLatin1(objectName));
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  return label;
}

// A page that scrolls when the window is smaller than it (large fonts, high
// scaling) instead of squeezing its controls.
QScrollArea* scrolling(QWidget* page) {
  auto* area = new QScrollArea;
  area->setWidget(page);
  area->setWidgetResizable(true);
  area->setFrameShape(QFrame::NoFrame);
  area->setFocusPolicy(Qt::NoFocus);  // the page's controls take the focus
  return area;
}

QString nowUtc() { return QDateTime::currentDateTimeUtc().toString(Qt::ISODate); }

}  // namespace

PracticeWindow::PracticeWindow(const QString& historyPath, std::optional<std::uint64_t> seed,
                               QWidget* parent)
    : QMainWindow(parent), database_(historyPath), exercise_(seed) {
  installWidgetAccessibility();
  setWindowTitle(QStringLiteral("Tikora Allenamento"));
  setWindowIcon(programIcon(kPracticeTile));
  tabs_ = new QTabWidget;
  tabs_->setObjectName(QStringLiteral("schede"));
  describe(tabs_, "Pagine", "L'esercizio e i progressi");
  setCentralWidget(tabs_);

  // The exercise: settings, start and player, copy and check, result.
  auto* exercisePage = new QWidget;
  auto* page = new QVBoxLayout(exercisePage);
  auto* settingsBox = new QGroupBox(QStringLiteral("Impostazioni"));
  auto* settingsLayout = new QVBoxLayout(settingsBox);
  settings_ = new SettingsRow;
  adaptive_ = new QCheckBox(QStringLiteral("Gruppi a&dattivi: più spesso i caratteri sbagliati"));
  adaptive_->setObjectName(QStringLiteral("adattivi"));
  describe(adaptive_, nullptr,
           "Estrae più spesso i caratteri con più errori recenti, al massimo tre volte tanto");
  settingsLayout->addWidget(settings_);
  settingsLayout->addWidget(adaptive_);
  page->addWidget(settingsBox);

  auto* startRow = new QHBoxLayout;
  start_ = new QPushButton(QStringLiteral("&Inizia"));
  start_->setObjectName(QStringLiteral("inizia"));
  describe(start_, nullptr, "Genera un nuovo esercizio e lo suona subito");
  player_ = new PlayerStrip;
  player_->setObjectName(QStringLiteral("lettore"));
  // The strip places its controls itself, within this size.
  player_->setMinimumSize(280, 42);
  startRow->addWidget(start_);
  startRow->addWidget(player_, 1);
  page->addLayout(startRow);
  status_ = wrappingLabel("stato");
  status_->setText(QStringLiteral("Premi Inizia per un nuovo esercizio."));
  page->addWidget(status_);
  announcer_ = new Announcer(exercisePage);

  copy_ = new QPlainTextEdit;
  copy_->setObjectName(QStringLiteral("copia"));
  copy_->setTabChangesFocus(true);
  describe(copy_, "Copia", "Scrivi qui i gruppi che senti, durante o dopo l'ascolto");
  QFont fixed = copy_->font();
  fixed.setFamily(QStringLiteral("monospace"));
  fixed.setStyleHint(QFont::TypeWriter);
  copy_->setFont(fixed);
  page->addWidget(buddyLabel("&Copia:", copy_));
  page->addWidget(copy_, 1);
  check_ = new QPushButton(QStringLiteral("&Verifica"));
  check_->setObjectName(QStringLiteral("verifica"));
  check_->setEnabled(false);
  describe(check_, nullptr, "Confronta la copia con i gruppi inviati e salva il risultato");
  page->addWidget(check_, 0, Qt::AlignLeft);

  auto* resultBox = new QGroupBox(QStringLiteral("Risultato"));
  auto* result = new QVBoxLayout(resultBox);
  summary_ = wrappingLabel("sintesi");
  QFont bold = summary_->font();
  bold.setBold(true);
  summary_->setFont(bold);
  details_ = wrappingLabel("dettagli");
  alignment_ = new QTextBrowser;
  alignment_->setObjectName(QStringLiteral("allineamento"));
  describe(alignment_, "Gruppi inviati e copiati",
           "Ogni errore ha un segno sotto: asterisco sostituito, meno mancante, più in più");
  historyProblem_ = wrappingLabel("problemaCronologia");
  result->addWidget(summary_);
  result->addWidget(details_);
  result->addWidget(alignment_, 2);
  result->addWidget(historyProblem_);
  page->addWidget(resultBox, 2);
  tabs_->addTab(scrolling(exercisePage), QStringLiteral("Eserci&zio"));

  // Progress: the chart, the weakest characters, the next lesson.
  auto* progressPage = new QWidget;
  auto* progress = new QVBoxLayout(progressPage);
  chart_ = new ProgressChart;
  chart_->setObjectName(QStringLiteral("grafico"));
  describe(chart_, "Grafico dei progressi",
           "Percentuale di errori e velocità effettiva di ogni esercizio verificato");
  progress->addWidget(chart_, 2);
  weakest_ = new QTableWidget(0, 3);
  weakest_->setObjectName(QStringLiteral("deboli"));
  weakest_->setHorizontalHeaderLabels({QStringLiteral("Carattere"),
                                       QStringLiteral("Errori recenti"),
                                       QStringLiteral("Su inviati")});
  weakest_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  weakest_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  weakest_->setTabKeyNavigation(false);
  describe(weakest_, "Caratteri più deboli", "I caratteri con più errori negli ultimi esercizi");
  progress->addWidget(buddyLabel("Caratteri più de&boli:", weakest_));
  progress->addWidget(weakest_, 1);
  proposalText_ = wrappingLabel("proposta");
  takeProposal_ = new QPushButton;
  takeProposal_->setObjectName(QStringLiteral("passa"));
  takeProposal_->setVisible(false);
  progress->addWidget(proposalText_);
  progress->addWidget(takeProposal_, 0, Qt::AlignLeft);
  tabs_->addTab(scrolling(progressPage), QStringLiteral("Pr&ogressi"));

  setTabOrder(settings_->lastField(), adaptive_);
  setTabOrder(adaptive_, start_);
  setTabOrder(start_, player_);
  setTabOrder(player_, copy_);
  setTabOrder(copy_, check_);
  setTabOrder(check_, alignment_);

  buildMenu();
  connect(start_, &QPushButton::clicked, this, &PracticeWindow::start);
  connect(check_, &QPushButton::clicked, this, &PracticeWindow::check);
  connect(player_, &PlayerStrip::spoken, announcer_, &Announcer::announce);
  connect(takeProposal_, &QPushButton::clicked, this, [this] {
    if (proposal_) settings_->selectKochLesson(*proposal_);
    tabs_->setCurrentIndex(0);
    settings_->firstField()->setFocus();
  });

  const QSettings saved(kSettingsOwner, kSettingsName);
  settings_->load(saved);
  adaptive_->setChecked(saved.value("adattivi", false).toBool());
  reloadHistory();
  settings_->firstField()->setFocus();
}

PracticeWindow::~PracticeWindow() {
  QSettings saved(kSettingsOwner, kSettingsName);
  settings_->save(saved);
  saved.setValue("adattivi", adaptive_->isChecked());
  player_->carica("");
}

void PracticeWindow::buildMenu() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  QAction* exportAction = file->addAction(QStringLiteral("&Esporta la cronologia in CSV…"));
  exportAction->setObjectName(QStringLiteral("esporta"));
  exportAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
  connect(exportAction, &QAction::triggered, this, &PracticeWindow::exportFromMenu);
  file->addSeparator();
  QAction* quit = file->addAction(QStringLiteral("Es&ci"));
  quit->setShortcut(QKeySequence::Quit);
  connect(quit, &QAction::triggered, this, &QWidget::close);
}

void PracticeWindow::start() {
  exerciseSettings_ = settings_->settings();
  {
    QSettings saved(kSettingsOwner, kSettingsName);
    settings_->save(saved);
  }
  std::vector<CharacterWeight> weights;
  if (adaptive_->isChecked()) {
    std::string alphabet = alphabetFor(exerciseSettings_.characters);
    if (alphabet.empty()) alphabet = alphabetOf("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    std::vector<PracticeRecord> all = history_;
    all.insert(all.end(), unsaved_.begin(), unsaved_.end());
    weights = adaptiveWeights(alphabet, recentErrorRates(all));
  }
  if (exerciseSettings_.characters.kind == CharacterSetKind::Custom &&
      exerciseSettings_.characters.custom.size() < 2) {
    status_->setText(QStringLiteral("Scegli almeno due lettere o cifre diverse."));
    return;
  }
  const GenerateOutcome outcome = exercise_.generate(exerciseSettings_, weights, *player_);
  const bool ready = outcome.ok();
  status_->setText(ready ? QStringLiteral("Esercizio pronto: ascolta e scrivi la copia.")
                         : QString::fromStdString(statusLine(outcome)));
  check_->setEnabled(ready);
  if (!ready) return announcer_->announce(status_->text());
  // The focus first: a screen reader then says where it went, and the old
  // copy going is a change in the box it is already in.
  copy_->setFocus();
  if (!copy_->document()->isEmpty()) copy_->clear();
}

void PracticeWindow::check() {
  if (sentText().empty()) return;
  const CopyComparison cmp = compareCopy(sentText(), copy_->toPlainText().toStdString());
  summary_->setText(summarySentence(cmp.score));
  announcer_->announce(summary_->text());
  details_->setText(QString::fromStdString(scoreReport(cmp.score)));
  alignment_->setHtml(alignmentHtml(cmp));
  check_->setEnabled(false);
  status_->setText(QStringLiteral("Esercizio verificato. Premi Inizia per il prossimo."));
  store(practiceRecord(cmp, exerciseSettings_, nowUtc().toStdString()));
  if (takeProposal_->isVisible()) status_->setText(proposalText_->text());
}

void PracticeWindow::store(const PracticeRecord& record) {
  // Results the history could not take before go in first, in their order.
  unsaved_.push_back(record);
  while (!unsaved_.empty()) {
    const HistoryStatus status = database_.save(unsaved_.front());
    if (!status.ok()) {
      historyProblem_->setText(
          QString::fromStdString(status.message()) +
          QStringLiteral(" Il risultato resta qui e sarà salvato alla prossima verifica."));
      showProgress();
      return;
    }
    unsaved_.erase(unsaved_.begin());
  }
  historyProblem_->clear();
  reloadHistory();
}

void PracticeWindow::reloadHistory() {
  HistoryLoad load = database_.load();
  if (load.status.ok())
    history_ = std::move(load.records);
  else
    historyProblem_->setText(QString::fromStdString(load.status.message()));
  showProgress();
}

void PracticeWindow::showProgress() {
  std::vector<PracticeRecord> all = history_;
  all.insert(all.end(), unsaved_.begin(), unsaved_.end());
  chart_->showSeries(progressSeries(all));

  const std::vector<CharacterErrorRate> weakest = weakestCharacters(all, kWeakestShown);
  weakest_->setRowCount(static_cast<int>(weakest.size()));
  for (int row = 0; row < weakest_->rowCount(); ++row) {
    const CharacterErrorRate& c = weakest[static_cast<std::size_t>(row)];
    weakest_->setItem(row, 0, new QTableWidgetItem(QString(QChar::fromLatin1(c.character))));
    weakest_->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(percent(c.rate)) + " %"));
    weakest_->setItem(row, 2,
                      new QTableWidgetItem(QStringLiteral("%1 su %2").arg(c.errors).arg(c.sent)));
  }

  proposal_ = proposedLesson(all);
  const PracticeSettings now = settings_->settings();
  if (proposal_ &&
      !(now.characters.kind == CharacterSetKind::Koch && now.characters.kochLesson >= *proposal_)) {
    proposalText_->setText(
        QStringLiteral("Le ultime due prove della lezione %1 hanno al massimo il 10 per cento di "
                       "errori: puoi passare alla lezione %2.")
            .arg(*proposal_ - 1)
            .arg(*proposal_));
    takeProposal_->setText(QStringLiteral("&Passa alla lezione %1").arg(*proposal_));
    takeProposal_->setVisible(true);
  } else {
    proposalText_->clear();
    takeProposal_->setVisible(false);
  }
}

QString PracticeWindow::exportCsv(const QString& path) {
  std::vector<PracticeRecord> all = history_;
  all.insert(all.end(), unsaved_.begin(), unsaved_.end());
  PosixFileStore store;
  return QString::fromStdString(csvExportMessage(exportHistoryCsv(store, path.toStdString(), all)));
}

void PracticeWindow::exportFromMenu() {
  const QString path =
      QFileDialog::getSaveFileName(this, QStringLiteral("Esporta la cronologia"),
                                   QDir::home().filePath(QStringLiteral("cronologia-tikora.csv")),
                                   QStringLiteral("CSV (*.csv)"));
  if (path.isEmpty()) return;
  const QString problem = exportCsv(path);
  status_->setText(problem.isEmpty() ? QStringLiteral("Cronologia esportata in %1.").arg(path)
                                     : problem);
}

}  // namespace tikora
