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
#include "timing.h"

namespace tikora {
RecognitionPage::RecognitionPage(QWidget* parent) : QWidget(parent) {
  auto steady = std::make_shared<QElapsedTimer>();
  steady->start();
  clock_ = [steady] { return steady->elapsed(); };
  auto* page = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  source_ = new QComboBox;
  source_->setObjectName(QStringLiteral("origine"));
  source_->addItems({QStringLiteral("Caratteri della lezione"),
                     QStringLiteral("Caratteri più deboli (errori recenti)")});
  describe(source_, "Caratteri del riconoscimento",
           "Da dove prendere i caratteri: la lezione della pagina Esercizio o i più sbagliati");
  start_ = new QPushButton(QStringLiteral("Via (&X)"));
  start_->setObjectName(QStringLiteral("via"));
  describe(start_, nullptr, "Inizia una serie di 20 caratteri, uno alla volta");
  player_ = new PlayerStrip;
  player_->setObjectName(QStringLiteral("lettoreRiconoscimento"));
  player_->setMinimumSize(280, 42);
  row->addWidget(source_);
  row->addWidget(start_);
  row->addWidget(player_, 1);
  page->addLayout(row);
  answer_ = new QLabel(QStringLiteral("Premi Via, poi scrivi qui ogni carattere appena lo senti."));
  answer_->setObjectName(QStringLiteral("risposta"));
  answer_->setFocusPolicy(Qt::StrongFocus);
  answer_->setFrameShape(QFrame::StyledPanel);
  answer_->setMinimumHeight(80);
  answer_->setAlignment(Qt::AlignCenter);
  answer_->setTextFormat(Qt::PlainText);  // a prosign begun, "<B", is no tag
  answer_->installEventFilter(this);
  describe(answer_, "Risposta", "Scrivi qui il carattere che senti, subito");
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
  endWatch_.setInterval(5);
  connect(&endWatch_, &QTimer::timeout, this, &RecognitionPage::watchEnd);
  connect(start_, &QPushButton::clicked, this, &RecognitionPage::startRequested);
  connect(player_, &PlayerStrip::spoken, announcer_, &Announcer::announce);
}

RecognitionPage::~RecognitionPage() = default;

void RecognitionPage::setAudioFolder(const QString& folder) {
  exercise_ = std::make_unique<Exercise>(folder, QStringLiteral("riconoscimento.wav"));
}

QWidget* RecognitionPage::answerArea() const { return answer_; }

bool RecognitionPage::weakest() const { return source_->currentIndex() == 1; }

void RecognitionPage::setStatus(const QString& text) {
  status_->setText(text);
  announcer_->announce(text);
}

void RecognitionPage::begin(const std::string& characters, const PracticeSettings& settings) {
  settings_ = settings;
  // Characters at full speed: no stretched silences.
  settings_.effectiveCpm = settings_.characterCpm;
  drill_ = std::make_unique<RecognitionDrill>(characters, kLength, rnd_);
  result_->clear();
  answer_->setFocus();
  playCurrent();
}

void RecognitionPage::playCurrent() {
  endWatch_.stop();
  if (!exercise_) setAudioFolder({});
  const GenerateOutcome outcome =
      exercise_->generateText(std::string(1, drill_->current()) + ' ', settings_, *player_);
  if (!outcome.ok()) {
    drill_.reset();
    return setStatus(QString::fromStdString(statusLine(outcome)));
  }
  // The file starts with the character (a unit lasts 5.25 / cpm seconds),
  // and silence follows it.
  const int units = unitaCarattere(morse(drill_->current()));
  const qint64 sound = std::llround(units * kUnitSecondsAtOneCpm * 1000.0 / settings_.characterCpm);
  tail_ = player_->durationMs() - sound;
  // Without a sound output the character is taken to end when the file
  // would; with one, when the strip's position gets there.
  end_ = clock_() + sound;
  ended_ = false;
  if (player_->hasAudioOutput()) endWatch_.start();
  showQuestion();
}

void RecognitionPage::watchEnd() {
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
  const qint64 seen = stamp - clock_();
  offset_ = offset_ ? std::max(*offset_, seen) : seen;
  const char typed = event->text().at(0).toLatin1();
  if (!drill_->key(typed, static_cast<double>(stamp - *offset_ - end_))) return showQuestion();
  if (drill_->finished()) return finish();
  playCurrent();
}

void RecognitionPage::showQuestion() {
  answer_->setText(QStringLiteral("%1 di %2: quale carattere? %3")
                       .arg(drill_->answers().size() + 1)
                       .arg(kLength)
                       .arg(QString::fromLatin1(drill_->typing()))
                       .trimmed());
}

void RecognitionPage::finish() {
  endWatch_.stop();
  RecognitionSession session;
  session.dateTimeUtc = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
  session.characters = drill_->characters();
  session.answers = drill_->answers();
  session.trouble = troubleCharacters(session.answers);
  int right = 0;
  double total = 0;
  for (const RecognitionAnswer& a : session.answers) {
    right += a.right();
    total += a.ms;
  }
  QString trouble;
  for (char c : session.trouble)
    trouble += QString::fromStdString(writtenSigns(std::string(1, c))) + QStringLiteral(" ");
  const QString text =
      QStringLiteral("%1 giusti su %2, in media %3 ms dopo la fine del carattere. %4")
          .arg(right)
          .arg(session.answers.size())
          .arg(qRound(total / static_cast<double>(session.answers.size())))
          .arg(trouble.isEmpty() ? QStringLiteral("Nessun carattere lento o sbagliato.")
                                 : QStringLiteral("Lenti o sbagliati: ") + trouble.trimmed());
  result_->setText(text);
  announcer_->announce(text);
  answer_->setText(QStringLiteral("Serie finita. Premi Via per un'altra."));
  emit finished(session);
}

}  // namespace tikora
