/*
 * Lays out the practice window's exercise page and passes its buttons on as signals; it does none
 * of the generating or checking itself. The enabled state of check_ stands for an exercise that is
 * ready and not yet checked. exerciseReady sets it, exerciseFailed and showAnswers clear it, and
 * showResult clears it when a check ends the exercise; hasUncheckedCopy and mayDropCopy rely on
 * this. Every spoken message goes through a single Announcer.
 */
#include "exercise_page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "announcer.h"
#include "copy_report.h"
#include "describe.h"
#include "page_widgets.h"
#include "player_strip.h"
#include "result_text.h"
#include "settings_row.h"

namespace tikora {

ExercisePage::ExercisePage(QWidget* parent) : QWidget(parent) {
  auto* page = new QVBoxLayout(this);
  auto* settingsBox = new QGroupBox(tr("Impostazioni"));
  auto* settingsLayout = new QVBoxLayout(settingsBox);
  settings_ = new SettingsRow;
  adaptive_ = new QCheckBox(tr("Gruppi a&dattivi: più spesso i caratteri sbagliati"));
  adaptive_->setObjectName(QStringLiteral("adattivi"));
  describe(adaptive_, QString(),
           tr("Estrae più spesso i caratteri con più errori recenti, al massimo tre volte tanto"));
  settingsLayout->addWidget(settings_);
  settingsLayout->addWidget(adaptive_);
  headCopy_ = new QCheckBox(tr("Copia a mente, senza scrivere (&W)"));
  headCopy_->setObjectName(QStringLiteral("aMente"));
  describe(
      headCopy_, QString(),
      tr("Nasconde la casella della copia: si ascolta soltanto, e Verifica mostra poi il testo "
         "trasmesso"));
  settingsLayout->addWidget(headCopy_);
  page->addWidget(settingsBox);

  // The exercise beside its result, so that both are in view at once.
  auto* work = new QHBoxLayout;
  work->addWidget(buildExerciseColumn(), 1);
  work->addWidget(buildResultBox(), 1);
  page->addLayout(work, 1);
  announcer_ = new Announcer(this);

  // Joins the settings row's own tab chain to the page's controls, in the order they appear on
  // screen.
  setTabOrder(settings_->lastField(), adaptive_);
  setTabOrder(adaptive_, headCopy_);
  setTabOrder(headCopy_, start_);
  setTabOrder(start_, player_);
  setTabOrder(player_, copy_);
  setTabOrder(copy_, check_);
  setTabOrder(check_, removeLast_);
  setTabOrder(removeLast_, alignment_);
  setTabOrder(check_, takeProposal_);
  setTabOrder(takeProposal_, alignment_);
  connect(start_, &QPushButton::clicked, this, &ExercisePage::startRequested);
  connect(check_, &QPushButton::clicked, this, &ExercisePage::checkRequested);
  connect(removeLast_, &QPushButton::clicked, this, &ExercisePage::removeLastRequested);
  connect(player_, &PlayerStrip::spoken, announcer_, &Announcer::announce);
  // Head copy only hides the copy box and its label. Whatever was typed stays in the box, and
  // copy() still returns it.
  connect(headCopy_, &QCheckBox::toggled, this, [this](bool on) {
    copy_->setVisible(!on);
    copyLabel_->setVisible(!on);
  });
}

QWidget* ExercisePage::buildExerciseColumn() {
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* startRow = new QHBoxLayout;
  start_ = new QPushButton(tr("&Inizia"));
  start_->setObjectName(QStringLiteral("inizia"));
  describe(start_, QString(), tr("Genera un nuovo esercizio e lo suona subito"));
  player_ = new PlayerStrip;
  player_->setObjectName(QStringLiteral("lettore"));
  // The strip places its controls itself, within this size.
  player_->setMinimumSize(280, 42);
  startRow->addWidget(start_);
  startRow->addWidget(player_, 1);
  layout->addLayout(startRow);
  status_ = wrappingLabel("stato");
  status_->setText(tr("Premi Inizia per un nuovo esercizio."));
  layout->addWidget(status_);

  copy_ = new QPlainTextEdit;
  copy_->setObjectName(QStringLiteral("copia"));
  // Tab moves focus out of the box instead of typing a tab character.
  copy_->setTabChangesFocus(true);
  describe(copy_, tr("Copia"), tr("Scrivi qui i gruppi che senti, durante o dopo l'ascolto"));
  // A typewriter face, asked for by family name, with the style hint as a fallback.
  QFont fixed = copy_->font();
  fixed.setFamily(QStringLiteral("monospace"));
  fixed.setStyleHint(QFont::TypeWriter);
  copy_->setFont(fixed);
  copy_->setMinimumHeight(80);
  copyLabel_ = buddyLabel(tr("&Copia:"), copy_);
  layout->addWidget(copyLabel_);
  layout->addWidget(copy_, 1);
  check_ = new QPushButton(tr("&Verifica"));
  check_->setObjectName(QStringLiteral("verifica"));
  // Stays off until exerciseReady, since there is nothing to check before an exercise has been
  // made.
  check_->setEnabled(false);
  describe(check_, QString(), tr("Confronta la copia con i gruppi inviati e salva il risultato"));
  removeLast_ = new QPushButton(tr("Elimina dalla cronologia (&7)"));
  removeLast_->setObjectName(QStringLiteral("eliminaUltimo"));
  describe(removeLast_, QString(),
           tr("Toglie dalla cronologia l'esercizio appena verificato, dopo una conferma"));
  removeLast_->setEnabled(false);
  auto* checkRow = new QHBoxLayout;
  checkRow->addWidget(check_);
  checkRow->addWidget(removeLast_);
  checkRow->addStretch(1);
  layout->addLayout(checkRow);
  historyProblem_ = wrappingLabel("problemaCronologia");
  layout->addWidget(historyProblem_);
  return column;
}

QWidget* ExercisePage::buildResultBox() {
  const ResultBox r = resultBox({tr("Risultato"), "risultato", "sintesi", "dettagli",
                                 "allineamento", tr("Gruppi inviati e copiati")});
  summary_ = r.summary;
  details_ = r.details;
  alignment_ = r.alignment;
  // Under the result that earns it, before the aligned groups.
  proposal_ = wrappingLabel("propostaEsercizio");
  takeProposal_ = new QPushButton;
  takeProposal_->setObjectName(QStringLiteral("passaEsercizio"));
  // Positions 2 and 3 put the sentence and its button right after the first two items resultBox
  // placed in the box.
  auto* layout = static_cast<QVBoxLayout*>(r.box->layout());
  layout->insertWidget(2, proposal_);
  layout->insertWidget(3, takeProposal_, 0, Qt::AlignLeft);
  // An empty sentence, so both start hidden.
  showProposal({}, {});
  connect(takeProposal_, &QPushButton::clicked, this, &ExercisePage::proposalTaken);
  return r.box;
}

bool ExercisePage::adaptiveGroups() const { return adaptive_->isChecked(); }

void ExercisePage::setAdaptiveGroups(bool on) { adaptive_->setChecked(on); }

bool ExercisePage::headCopy() const { return headCopy_->isChecked(); }

QString ExercisePage::copy() const { return copy_->toPlainText(); }

// An enabled Verifica marks an exercise ready and not yet checked. A copy that is blank or only
// whitespace counts as no copy.
bool ExercisePage::hasUncheckedCopy() const {
  return check_->isEnabled() && !copy_->toPlainText().trimmed().isEmpty();
}

// Asks only when there is such a copy. Any answer other than Yes keeps it.
bool ExercisePage::mayDropCopy(const QString& title, const QString& question) {
  return !hasUncheckedCopy() ||
         QMessageBox::question(window(), title, question, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

void ExercisePage::restoreCopy(const QString& copy) { copy_->setPlainText(copy); }

void ExercisePage::setStatus(const QString& text) { status_->setText(text); }

QString ExercisePage::status() const { return status_->text(); }

void ExercisePage::announce(const QString& text) { announcer_->announce(text); }

void ExercisePage::exerciseReady(const QString& status) {
  status_->setText(status);
  check_->setEnabled(true);
  // The focus first: a screen reader then says where it went, and the old
  // copy going is a change in the box it is already in.
  if (headCopy())
    check_->setFocus();
  else
    copy_->setFocus();
  if (!copy_->document()->isEmpty()) copy_->clear();
}

// The focus does not move, so the status is announced directly. Turning Verifica off also makes
// hasUncheckedCopy false.
void ExercisePage::exerciseFailed(const QString& status) {
  status_->setText(status);
  check_->setEnabled(false);
  announcer_->announce(status);
}

// The summary sentence is both shown and announced. The full report and the aligned groups go into
// the views below it.
void ExercisePage::showResult(const CopyComparison& comparison, bool endsExercise) {
  summary_->setText(summarySentence(comparison.score));
  announcer_->announce(summary_->text());
  details_->setText(QString::fromStdString(scoreReport(comparison.score)));
  alignment_->setHtml(alignmentHtml(comparison));
  // A check against a file passes false, which leaves Verifica on for the exercise still in the
  // window.
  if (endsExercise) check_->setEnabled(false);
}

// The spoken text follows the summary in a single announcement. The sent text replaces the
// alignment as plain text, and the details are cleared because there is no score.
void ExercisePage::showAnswers(const QString& sent, const QString& spoken) {
  summary_->setText(tr("Copia a mente: il testo trasmesso era questo."));
  announcer_->announce(summary_->text() + QLatin1Char(' ') + spoken);
  details_->clear();
  alignment_->setPlainText(sent);
  check_->setEnabled(false);
}

void ExercisePage::setHistoryProblem(const QString& text) { historyProblem_->setText(text); }

void ExercisePage::setRemovable(bool on) { removeLast_->setEnabled(on); }
// The sentence alone decides whether both the sentence and the button are visible.
void ExercisePage::showProposal(const QString& sentence, const QString& button) {
  proposal_->setText(sentence);
  proposal_->setVisible(!sentence.isEmpty());
  takeProposal_->setText(button);
  takeProposal_->setVisible(!sentence.isEmpty());
}

// The summary label stands for the whole result box when it is scrolled into view.
QWidget* ExercisePage::resultView() const { return summary_; }

}  // namespace tikora
