/*
 * Runs the instant recognition drill and puts its result into words. begin stores the settings and
 * a new RecognitionDrill, and playCurrent then writes one character through the Exercise, plays it
 * in the strip and fixes when the character ends. Key presses on the answer label reach answer
 * through eventFilter, and answer times each one against that end. It then redraws the question,
 * plays the next character or calls finish. finish shows the summary in written form, says it in
 * spoken form and emits the session.
 */
#include "recognition_page.h"

#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "announcer.h"
#include "describe.h"
#include "morse.h"
#include "page_widgets.h"
#include "player_strip.h"
#include "signs.h"
#include "spoken_text.h"
#include "timing.h"
#include "ui_language.h"

namespace tikora {
namespace {

// A character as the summary names it: a letter or digit as it is,
// punctuation by its name, a prosign written or said.
QString signName(char c, bool said, const std::string& language) {
  // Only bytes below 0x20 are looked up as signs, and a sign written starting with '<' is a
  // prosign. Every other character falls through to its spoken name.
  const Sign* sign = static_cast<unsigned char>(c) < 0x20 ? signOf(c) : nullptr;
  if (sign != nullptr && sign->written.front() == '<') {
    return said ? RecognitionPage::tr("segno %1")
                      .arg(QString::fromStdString(spokenSign(c, language)))
                : QString::fromStdString(std::string(sign->written));
  }
  return QString::fromStdString(spokenSign(c, language));
}

// Builds the summary sentences: the count and the mean time always come first, then the wrong and
// slow characters, or a single sentence saying there are none.
QString summaryText(const std::vector<RecognitionAnswer>& answers, bool said,
                    const std::string& language) {
  const auto name = [&](char c) { return signName(c, said, language); };
  int right = 0;
  double total = 0;
  for (const RecognitionAnswer& a : answers) {
    right += a.right();
    total += a.ms;
  }
  QStringList sentences{
      RecognitionPage::tr("%1 giusti su %2, in media %3 ms dopo la fine del carattere.")
          .arg(right)
          .arg(answers.size())
          .arg(qRound(total / static_cast<double>(std::max<std::size_t>(answers.size(), 1))))};
  QStringList wrong;
  for (const RecognitionMistake& m : recognitionMistakes(answers)) {
    QStringList typed;
    // Each character of what was typed is named on its own, and the names are joined with commas.
    for (const char c : m.typed) typed << name(c);
    wrong << RecognitionPage::tr("%1 scritto come %2")
                 .arg(name(m.sent), typed.join(QStringLiteral(", ")));
  }
  if (!wrong.isEmpty())
    sentences << RecognitionPage::tr("Sbagliati: %1.").arg(wrong.join(QStringLiteral("; ")));
  QStringList slow;
  for (const char c : slowCharacters(answers)) slow << name(c);
  if (!slow.isEmpty())
    sentences << RecognitionPage::tr("Lenti: %1.").arg(slow.join(QStringLiteral(", ")));
  if (wrong.isEmpty() && slow.isEmpty())
    sentences << RecognitionPage::tr("Nessun carattere lento o sbagliato.");
  return sentences.join(QLatin1Char(' '));
}

}  // namespace

RecognitionSummary recognitionSummary(const std::vector<RecognitionAnswer>& answers,
                                      const std::string& language) {
  // Both texts are built from the same answers, so shown and said differ only in how prosigns are
  // named.
  return {summaryText(answers, false, language), summaryText(answers, true, language)};
}

RecognitionPage::RecognitionPage(QWidget* parent) : QWidget(parent) {
  // The timer is held through a shared pointer, so every copy of the clock function reads the one
  // timer started here.
  auto steady = std::make_shared<QElapsedTimer>();
  steady->start();
  clock_ = [steady] { return steady->elapsed(); };
  auto* page = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  source_ = new QComboBox;
  source_->setObjectName(QStringLiteral("origine"));
  source_->addItems({tr("Caratteri della lezione"), tr("Caratteri più deboli (errori recenti)")});
  describe(source_, tr("Caratteri del riconoscimento"),
           tr("Da dove prendere i caratteri: la lezione della pagina Esercizio o i più sbagliati"));
  start_ = new QPushButton(tr("Via (&X)"));
  start_->setObjectName(QStringLiteral("via"));
  describe(start_, QString(), tr("Inizia una serie di 20 caratteri, uno alla volta"));
  player_ = new PlayerStrip;
  player_->setObjectName(QStringLiteral("lettoreRiconoscimento"));
  player_->setMinimumSize(280, 42);
  row->addWidget(source_);
  row->addWidget(start_);
  row->addWidget(player_, 1);
  page->addLayout(row);
  answer_ = new QLabel(tr("Premi Via, poi scrivi qui ogni carattere appena lo senti."));
  answer_->setObjectName(QStringLiteral("risposta"));
  // The label takes focus only so that the event filter can read answers from the keys pressed on
  // it.
  answer_->setFocusPolicy(Qt::StrongFocus);
  answer_->setFrameShape(QFrame::StyledPanel);
  answer_->setMinimumHeight(80);
  answer_->setAlignment(Qt::AlignCenter);
  answer_->setTextFormat(Qt::PlainText);  // a prosign begun, "<B", is no tag
  answer_->installEventFilter(this);
  describe(answer_, tr("Risposta"), tr("Scrivi qui il carattere che senti, subito"));
  page->addWidget(answer_);
  status_ = wrappingLabel("statoRiconoscimento");
  page->addWidget(status_);
  result_ = wrappingLabel("esitoRiconoscimento");
  result_->setTextFormat(Qt::PlainText);  // prosigns are written <AR>
  page->addWidget(result_);
  page->addStretch(1);
  announcer_ = new Announcer(this);
  setTabOrder(source_, start_);
  setTabOrder(start_, player_);
  setTabOrder(player_, answer_);
  // Polls every 5 ms for the strip's position reaching the character's end. It is started only
  // when there is a sound output.
  endWatch_.setInterval(5);
  connect(&endWatch_, &QTimer::timeout, this, &RecognitionPage::watchEnd);
  connect(start_, &QPushButton::clicked, this, &RecognitionPage::startRequested);
  connect(player_, &PlayerStrip::spoken, announcer_, &Announcer::announce);
}

RecognitionPage::~RecognitionPage() = default;

void RecognitionPage::setAudio(FileApi& files, const QString& folder) {
  // Replaces any earlier Exercise. Until this is called, playCurrent reports a file creation
  // problem.
  exercise_ = std::make_unique<Exercise>(files, folder, QStringLiteral("riconoscimento.wav"));
}

QWidget* RecognitionPage::answerArea() const { return answer_; }

// Index 1 is the second item of the list, the weakest characters.
bool RecognitionPage::weakest() const { return source_->currentIndex() == 1; }

void RecognitionPage::setStatus(const QString& text) {
  status_->setText(text);
  announcer_->announce(text);
}

void RecognitionPage::begin(const std::string& characters, const PracticeSettings& settings) {
  settings_ = settings;
  // Characters at full speed: no stretched silences.
  settings_.effectiveCpm = settings_.characterCpm;
  // A new drill each time drops any unfinished one, together with its answers.
  drill_ = std::make_unique<RecognitionDrill>(characters, kLength, rnd_);
  result_->clear();
  result_->setAccessibleName(QString());
  answer_->setFocus();
  playCurrent();
}

void RecognitionPage::playCurrent() {
  endWatch_.stop();
  // A page given no folder has nowhere to write its audio.
  const GenerateOutcome outcome =
      exercise_
          ? exercise_->generateText(std::string(1, drill_->current()) + ' ', settings_, *player_)
          : GenerateOutcome{GenerateProblem::FileCreation};
  if (!outcome.ok()) {
    // Dropping the drill ends the series, because eventFilter ignores keys when there is no drill.
    drill_.reset();
    return setStatus(QString::fromStdString(statusLine(outcome)));
  }
  // The file starts with the character (a unit lasts 5.25 / cpm seconds),
  // and silence follows it.
  const int units = unitaCarattere(morse(drill_->current()));
  // Example: with a unit of 5.25 / cpm seconds, 10 units at 100 cpm give 10 * 5.25 * 1000 / 100 =
  // 525 ms.
  const qint64 sound = std::llround(units * kUnitSecondsAtOneCpm * 1000.0 / settings_.characterCpm);
  // The rest of the file is the trailing silence. It is kept so that watchEnd can find the
  // character's end as a position in the strip.
  tail_ = player_->durationMs() - sound;
  // Without a sound output the character is taken to end when the file
  // would; with one, when the strip's position gets there.
  end_ = clock_() + sound;
  ended_ = false;
  if (player_->hasAudioOutput()) endWatch_.start();
  showQuestion();
}

void RecognitionPage::watchEnd() {
  // Waits until the strip reaches its length minus the silence. ended_ keeps the first such moment
  // as the end, and the timer then stops.
  if (ended_ || player_->positionMs() < player_->durationMs() - tail_) return;
  ended_ = true;
  end_ = clock_();
  endWatch_.stop();
}

bool RecognitionPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == answer_ && event->type() == QEvent::KeyPress && drill_ && !drill_->finished()) {
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // Shift and the third level give punctuation; other modifiers make
    // shortcuts, not answers.
    const bool typed =
        text.size() == 1 && text[0].unicode() > 0x20 && text[0].unicode() < 0x7F &&
        !key->isAutoRepeat() &&
        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (typed) {
      answer(key);
      return true;
    }
    // Backspace and Esc are taken only while keys are being typed; otherwise they go on to the
    // label.
    if (!drill_->typing().empty() &&
        (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Escape)) {
      drill_->dropTyping();
      showQuestion();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void RecognitionPage::answer(QKeyEvent* event) {
  const qint64 stamp = static_cast<qint64>(event->timestamp());
  // Example: a key stamped 6300 and read when the page clock is at 5300 gives a seen offset of
  // 1000.
  const qint64 seen = stamp - clock_();
  offset_ = offset_ ? std::max(*offset_, seen) : seen;
  const char typed = event->text().at(0).toLatin1();
  // The stamp minus the offset is the press on the page's clock, and subtracting end_ gives its
  // delay: with offset 1000, stamp 6300 and end 5000, the delay is 300 ms. A false result means
  // the answer is still being typed, so only the question is redrawn.
  if (!drill_->key(typed, static_cast<double>(stamp - *offset_ - end_))) return showQuestion();
  if (drill_->finished()) return finish();
  playCurrent();
}

void RecognitionPage::showQuestion() {
  // trimmed drops the trailing space left when nothing is being typed.
  answer_->setText(tr("%1 di %2: quale carattere? %3")
                       .arg(drill_->answers().size() + 1)
                       .arg(kLength)
                       .arg(QString::fromLatin1(drill_->typing()))
                       .trimmed());
}

void RecognitionPage::finish() {
  endWatch_.stop();
  RecognitionSession session;
  // The date and time are recorded in UTC as ISO text.
  session.dateTimeUtc = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
  session.characters = drill_->characters();
  session.answers = drill_->answers();
  session.trouble = troubleCharacters(session.answers);
  const RecognitionSummary summary = recognitionSummary(
      session.answers, shownLocale().language() == QLocale::English ? "en" : "it");
  // A screen reader reads the label as it is said: prosigns by their letters.
  result_->setText(summary.shown);
  result_->setAccessibleName(summary.said);
  announcer_->announce(summary.said);
  answer_->setText(tr("Serie finita. Premi Via per un'altra."));
  emit finished(session);
}

}  // namespace tikora
