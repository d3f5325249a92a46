/*
 * Builds the progress tab: a chart, tables of the chart's figures, the checked exercises, the
 * weakest characters, the recent sendings and the error rates per band condition, then a lesson
 * proposal with its button. The window pushes journal data in through the show methods; the page
 * keeps only the proposed lesson, and its exercise model reads the records vector it is handed.
 * The exercise table lists records newest first, so rows and record indices are mapped both ways.
 * Removal and taking the proposal leave the page as the removeRequested and proposalTaken signals,
 * and the chart's height follows the parent through an event filter installed when the page is
 * shown.
 */
#include "progress_page.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "copy_report.h"
#include "describe.h"
#include "exercise_table.h"
#include "page_widgets.h"
#include "progress_chart.h"
#include "signs.h"
#include "ui_language.h"

namespace tikora {
namespace {

// The table has no parent until a layout takes it; its cells are read-only, and Tab leaves the
// table rather than moving between cells.
QTableWidget* table(const char* objectName, const QStringList& headers) {
  auto* t = new QTableWidget(0, static_cast<int>(headers.size()));
  t->setObjectName(QString::fromLatin1(objectName));
  t->setHorizontalHeaderLabels(headers);
  t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  t->verticalHeader()->setVisible(false);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setTabKeyNavigation(false);
  return t;
}

// The row must already exist, so callers set the row count first.
void setRow(QTableWidget* t, int row, const QStringList& cells) {
  for (int column = 0; column < cells.size(); ++column)
    t->setItem(row, column, new QTableWidgetItem(cells[column]));
}

// A ratio of the hand, or a dash where a kind it needs was never keyed.
QString decimalOrDash(const std::optional<double>& value) {
  return value ? shownDecimal(*value) : QStringLiteral("–");
}

}  // namespace

ProgressPage::ProgressPage(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  chart_ = new ProgressChart;
  chart_->setObjectName(QStringLiteral("grafico"));
  describe(chart_, tr("Grafico dei progressi"),
           tr("Percentuale di errori e velocità effettiva di ogni esercizio verificato; "
              "le stesse cifre sono nella tabella che segue"));
  // Stretch 3 for the chart, 2 for the exercises and 1 for each table share the room.
  layout->addWidget(chart_, 3);
  figures_ = table("cifre", {tr("Esercizi"), tr("Errori %"), tr("Velocità effettiva (car/min)")});
  describe(figures_, tr("Cifre del grafico"),
           tr("Gli errori e la velocità effettiva di ogni punto del grafico, dal più vecchio"));
  layout->addWidget(buddyLabel(tr("&Numeri del grafico:"), figures_));
  layout->addWidget(figures_, 1);
  layout->addWidget(buildExercises(), 2);
  weakest_ = table("deboli", {tr("Carattere"), tr("Errori recenti"), tr("Su inviati")});
  describe(weakest_, tr("Caratteri più deboli"),
           tr("I caratteri con più errori negli ultimi esercizi"));
  layout->addWidget(buddyLabel(tr("Caratteri più de&boli:"), weakest_));
  layout->addWidget(weakest_, 1);
  sendings_ = table("trasmissioni",
                    {tr("Data (UTC)"), tr("Esatti %"), tr("Parole/min"), tr("Linea : punto"),
                     tr("Spazi (ideale 1 : 3 : 7)"), tr("Variazione %")});
  describe(sendings_, tr("Ultime trasmissioni"),
           tr("Per ogni trasmissione, dalla più recente: caratteri esatti, velocità, rapporto fra "
              "linea e punto, spazi fra elementi, caratteri e parole in punti, variazione media"));
  layout->addWidget(buddyLabel(tr("Ultime trasmissioni:"), sendings_));
  layout->addWidget(sendings_, 1);
  conditions_ = table("perCondizione", {tr("Condizioni"), tr("Esercizi"), tr("Errori %")});
  conditions_->setAccessibleName(tr("Errori per condizioni di banda"));
  conditions_->setAccessibleDescription(
      tr("La percentuale di errori di tutti gli esercizi, per scelta delle condizioni, per "
         "rapporto segnale/rumore e senza o con evanescenza, interferenza e manipolazione a mano"));
  auto* conditionsLabel = new QLabel(tr("Errori per condizioni di banda (&2):"));
  conditionsLabel->setBuddy(conditions_);
  layout->addWidget(conditionsLabel);
  layout->addWidget(conditions_, 1);
  proposalText_ = wrappingLabel("proposta");
  takeProposal_ = new QPushButton;
  takeProposal_->setObjectName(QStringLiteral("passa"));
  // Hidden until showProposal has a lesson.
  takeProposal_->setVisible(false);
  layout->addWidget(proposalText_);
  layout->addWidget(takeProposal_, 0, Qt::AlignLeft);
  connect(takeProposal_, &QPushButton::clicked, this, &ProgressPage::takeProposal);
}

void ProgressPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Installed at each showing, so a new parent is watched too; the chart is fitted at once.
  if (parentWidget()) parentWidget()->installEventFilter(this);
  fitChart();
}

bool ProgressPage::eventFilter(QObject* watched, QEvent* event) {
  // The event is passed on, never consumed.
  if (watched == parentWidget() && event->type() == QEvent::Resize) fitChart();
  return QWidget::eventFilter(watched, event);
}

// The page scrolls in its parent (a scroll area's viewport): the chart is
// never taller than that view, so that its title, its plot and its axes'
// labels are seen at once, however many rows the tables below it have.
void ProgressPage::fitChart() {
  if (!parentWidget()) return;
  const QMargins margins = layout()->contentsMargins();
  // With a 500-pixel parent and margins of 9 and 9 the chart may be 482 high; a 150-pixel parent
  // gives the chart's minimum height instead.
  chart_->setMaximumHeight(std::max(chart_->minimumHeight(),
                                    parentWidget()->height() - margins.top() - margins.bottom()));
}

QString ProgressPage::percentWithSign(double fraction) {
  //: A percentage: "12,5 %" in Italian, "12.5%" in English.
  return tr("%1 %").arg(QString::fromStdString(percent(fraction)));
}

QWidget* ProgressPage::buildExercises() {
  auto* box = new QWidget;
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  // The model is parented to the page.
  exerciseRows_ = new ExerciseTable(this);
  exercises_ = new QTableView;
  exercises_->setObjectName(QStringLiteral("esercizi"));
  exercises_->setModel(exerciseRows_);
  exercises_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  exercises_->verticalHeader()->setVisible(false);
  exercises_->setSelectionBehavior(QAbstractItemView::SelectRows);
  exercises_->setSelectionMode(QAbstractItemView::SingleSelection);
  exercises_->setTabKeyNavigation(false);
  describe(exercises_, tr("Esercizi verificati"),
           tr("Ogni esercizio della cronologia, dal più recente; Canc o Elimina lo toglie"));
  layout->addWidget(buddyLabel(tr("Esercizi verificati (&8):"), exercises_));
  layout->addWidget(exercises_, 1);
  remove_ = new QPushButton(tr("Elimina l'esercizio scelto (&9)"));
  remove_->setObjectName(QStringLiteral("elimina"));
  describe(remove_, QString(),
           tr("Toglie dalla cronologia l'esercizio scelto nella tabella, dopo una conferma"));
  remove_->setEnabled(false);
  layout->addWidget(remove_, 0, Qt::AlignLeft);
  auto* removeAction = new QAction(tr("Elimina l'esercizio"), exercises_);
  removeAction->setObjectName(QStringLiteral("eliminaEsercizio"));
  removeAction->setShortcut(QKeySequence::Delete);
  // Delete works only while the table has the focus; the action is also in its context menu.
  removeAction->setShortcutContext(Qt::WidgetShortcut);
  exercises_->addAction(removeAction);
  exercises_->setContextMenuPolicy(Qt::ActionsContextMenu);
  // Button and key both go through chosenExercise, so nothing is asked without a selection.
  const auto removeChosen = [this] {
    if (const std::optional<std::size_t> chosen = chosenExercise()) emit removeRequested(*chosen);
  };
  connect(remove_, &QPushButton::clicked, this, removeChosen);
  connect(removeAction, &QAction::triggered, this, removeChosen);
  connect(exercises_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { remove_->setEnabled(chosenExercise().has_value()); });
  return box;
}

void ProgressPage::showExercises(const std::vector<PracticeRecord>& records) {
  // Read before show(), which may reset the model's rows.
  const std::optional<std::size_t> chosen = chosenExercise();
  exerciseRows_->show(&records);
  // The same exercise stays chosen while it is there.
  if (chosen && *chosen < records.size()) chooseExercise(*chosen);
  remove_->setEnabled(chosenExercise().has_value());
}

std::optional<std::size_t> ProgressPage::chosenExercise() const {
  const QModelIndexList rows = exercises_->selectionModel()->selectedRows();
  if (rows.isEmpty()) return std::nullopt;
  // recordOf turns a row back into a record index.
  return exerciseRows_->recordOf(rows.front().row());
}

void ProgressPage::chooseExercise(std::size_t index) {
  // Newest first: with 8 rows, record 0 is row 7; an index beyond the rows is ignored.
  const int row = exerciseRows_->rowCount() - 1 - static_cast<int>(index);
  if (row < 0 || row >= exerciseRows_->rowCount()) return;
  exercises_->selectRow(row);
  exercises_->scrollTo(exerciseRows_->index(row, 0));
}

void ProgressPage::showChart(const ChartPoints& chart) {
  chart_->showPoints(chart);
  figures_->setRowCount(static_cast<int>(chart.points.size()));
  int row = 0;
  for (const ChartPoint& p : chart.points) {
    // A single exercise shows its number; a run shows first and last, as 11–20.
    const QString exercises = p.first == p.last ? QString::number(p.last)
                                                : QStringLiteral("%1–%2").arg(p.first).arg(p.last);
    setRow(figures_, row++,
           {exercises, QString::fromStdString(percent(p.errorPercent / 100)),
            shownDecimal(p.effectiveCpm)});
  }
}

void ProgressPage::showWeakest(const std::vector<CharacterErrorRate>& weakest) {
  weakest_->setRowCount(static_cast<int>(weakest.size()));
  int row = 0;
  for (const CharacterErrorRate& c : weakest) {
    setRow(weakest_, row++,
           {QString::fromStdString(writtenSigns(std::string(1, c.character))),
            percentWithSign(c.rate), tr("%1 su %2").arg(c.errors).arg(c.sent)});
  }
}

void ProgressPage::showSendings(const std::vector<SendingProgressRow>& rows) {
  sendings_->setRowCount(static_cast<int>(rows.size()));
  int row = 0;
  for (const SendingProgressRow& r : rows) {
    setRow(sendings_, row++,
           {QString::fromStdString(r.date), QString::fromStdString(percent(r.accuracy)),
            shownDecimal(r.wpm), decimalOrDash(r.dashToDot),
            QStringLiteral("%1 : %2 : %3")
                .arg(decimalOrDash(r.elementSpacing), decimalOrDash(r.characterSpacing),
                     decimalOrDash(r.wordSpacing)),
            QString::fromStdString(percent(r.steadiness))});
  }
}

void ProgressPage::showConditions(const std::vector<ConditionErrorRate>& rates) {
  conditions_->setRowCount(static_cast<int>(rates.size()));
  int row = 0;
  for (const ConditionErrorRate& r : rates) {
    setRow(conditions_, row++,
           {bucketLabel(r.bucket), QString::number(r.exercises),
            r.exercises == 0 ? tr("nessun esercizio") : percentWithSign(r.rate)});
  }
}

QString ProgressPage::bucketLabel(ConditionBucket bucket) {
  switch (bucket) {
    case ConditionBucket::ChoiceNone:
      return tr("Condizioni: nessuna");
    case ConditionBucket::ChoiceGood:
      return tr("Condizioni: buona");
    case ConditionBucket::ChoiceMedium:
      return tr("Condizioni: media");
    case ConditionBucket::ChoiceHard:
      return tr("Condizioni: difficile");
    case ConditionBucket::ChoiceCustom:
      return tr("Condizioni: valori a scelta");
    case ConditionBucket::NoNoise:
      return tr("Senza rumore");
    case ConditionBucket::SnrHigh:
      return tr("Rumore, S/N da +10 dB in su");
    case ConditionBucket::SnrMiddle:
      return tr("Rumore, S/N da +3 a meno di +10 dB");
    case ConditionBucket::SnrLow:
      return tr("Rumore, S/N sotto +3 dB");
    case ConditionBucket::WithoutFading:
      return tr("Senza evanescenza");
    case ConditionBucket::WithFading:
      return tr("Con evanescenza");
    case ConditionBucket::WithoutInterference:
      return tr("Senza interferenza");
    case ConditionBucket::WithInterference:
      return tr("Con interferenza");
    case ConditionBucket::WithoutHand:
      return tr("Manipolazione a macchina");
    case ConditionBucket::WithHand:
      // WithHand, and any value not listed, fall through to the last return.
      break;
  }
  return tr("Manipolazione a mano");
}

void ProgressPage::showProposal(std::optional<int> lesson) {
  // Kept for takeProposal and proposalButtonText; an empty lesson clears the text and hides the
  // button.
  proposal_ = lesson;
  if (!lesson) {
    proposalText_->clear();
    takeProposal_->setVisible(false);
    return;
  }
  // The lesson proposed follows the one passed: for lesson 5 the text speaks of lesson 4 and
  // offers lesson 5.
  proposalText_->setText(
      tr("Le ultime due prove della lezione %1 hanno al massimo il 10 per cento di "
         "errori: puoi passare alla lezione %2.")
          .arg(*lesson - 1)
          .arg(*lesson));
  takeProposal_->setText(tr("&Passa alla lezione %1").arg(*lesson));
  takeProposal_->setVisible(true);
}

// Empty when there is no proposal; the window's check uses this to choose its status.
QString ProgressPage::proposalText() const { return proposalText_->text(); }

void ProgressPage::takeProposal() {
  if (proposal_) emit proposalTaken(*proposal_);
}

QString ProgressPage::proposalButtonText() const {
  // Empty without a proposal, since the hidden button keeps its old text.
  return proposal_ ? takeProposal_->text() : QString();
}

}  // namespace tikora
