// The sending page's keying: the straight key, the paddles through the
// keyer and the MIDI adapters, read as it goes and scored at the end.
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QStringList>
#include <QTextBrowser>
#include <algorithm>
#include <cmath>

#include "announcer.h"
#include "groups.h"
#include "key_pad.h"
#include "koch.h"
#include "practice_recipe.h"
#include "pulse_sidetone.h"
#include "result_text.h"
#include "sending_page.h"
#include "sending_page_parts.h"
#include "ui_language.h"

namespace tikora {
namespace {

// Before any keying the decoder guesses a straight key at this unit.
constexpr double kFirstUnitMs = 80;

// A ratio to the mean dot, or a dash when one of the two was never keyed.
QString ratio(double value, const Steadiness& of, const Steadiness& dots) {
  const std::optional<double> r = overDots(value, of, dots);
  return r ? shownDecimal(*r) : QStringLiteral("–");
}
QString percent(const Steadiness& s) {
  return s.count < 2 ? QStringLiteral("–")
                     : QStringLiteral("%1%").arg(std::lround(100 * s.variation));
}

constexpr int kMostTargetGroups = 10;

}  // namespace

std::string sendingTarget(RandomSource& rnd, const PracticeSettings& settings) {
  const double groups = std::clamp(settings.groups, 1, kMostTargetGroups);
  // The sending target keeps to letters and digits.
  const std::string alphabet = alphabetOf(alphabetFor(settings.characters));
  std::string text =
      alphabet.empty() ? estraiGruppi(rnd, groups) : drawGroups(rnd, groups, alphabet);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

QString sendingFiguresText(const SendingFigures& f) {
  QStringList lines;
  lines << SendingPage::tr("Velocità: %1 caratteri al minuto (%2 parole al minuto)")
               .arg(std::lround(f.cpm))
               .arg(std::lround(f.wpm));
  lines << SendingPage::tr("Linea e punto: %1 a 1 (ideale 3 a 1)")
               .arg(ratio(f.dashToDot, f.dashes, f.dots));
  lines << SendingPage::tr(
               "Spazi fra elementi, caratteri e parole: %1 : %2 : %3 (ideale 1 : 3 : 7)")
               .arg(ratio(f.elementSpacing, f.elementGaps, f.dots),
                    ratio(f.characterSpacing, f.characterGaps, f.dots),
                    ratio(f.wordSpacing, f.wordGaps, f.dots));
  lines << SendingPage::tr(
               "Variazione: punti %1, linee %2, spazi fra elementi %3, fra caratteri %4")
               .arg(percent(f.dots), percent(f.dashes), percent(f.elementGaps),
                    percent(f.characterGaps));
  return lines.join(QLatin1Char('\n'));
}

// A sending begun for the text before is dropped unscored, and what was
// read of the last one goes with it: the next key press starts anew.
void SendingPage::setTarget(const std::string& target) {
  target_ = target;
  targetText_->setText(QString::fromStdString(target));
  if (sending_) {
    sending_ = false;
    ticker_.stop();
    keyerTimer_.stop();
    sidetone_->setKey(false);
  }
  decoder_ = KeyDecoder();
  shown_.clear();
  decoded_->clear();
}

QString SendingPage::decoded() const {
  return sending_ ? QString::fromStdString(decoder_.text(now())) : shown_;
}

void SendingPage::keyerSpeed(int cpm) { keyer_.setUnitMs(unitOfCpm(cpm)); }

void SendingPage::restart() {
  const bool paddles = pad_->input() == KeyInput::Paddles;
  const IambicMode mode = input_->currentIndex() == 4 ? IambicMode::B : IambicMode::A;
  keyer_ = IambicKeyer(unitOfCpm(speed_->value()), mode);
  decoder_ = KeyDecoder(paddles ? keyer_.unitMs() : kFirstUnitMs);
  shown_.clear();
  decoded_->clear();
  sending_ = true;
  ticker_.start();
}

void SendingPage::sawEvent(double ms) { clockOffset_ = ms - static_cast<double>(clock_.elapsed()); }

double SendingPage::now() const { return static_cast<double>(clock_.elapsed()) + clockOffset_; }

void SendingPage::straightKey(bool down, double ms) {
  sidetone_->setKey(down);
  if (!sending_) {
    if (!down) return;  // held over from the last sending
    restart();
  }
  sawEvent(ms);
  down ? decoder_.keyDown(ms) : decoder_.keyUp(ms);
  showDecoded(ms);
}

void SendingPage::paddle(Paddle paddle, bool pressed, double ms) {
  if (!sending_) {
    if (!pressed) return;
    restart();
  }
  sawEvent(ms);
  pressed ? keyer_.press(paddle, ms) : keyer_.release(paddle, ms);
  runKeyer(ms);
  showDecoded(ms);
}

void SendingPage::runKeyer(double ms) {
  keyer_.advance(ms);
  for (const KeyTransition& t : keyer_.take()) {
    sidetone_->setKey(t.down);
    t.down ? decoder_.keyDown(t.ms) : decoder_.keyUp(t.ms);
  }
  // The sidetone follows the keyer's own times, not the ticks.
  const double next = keyer_.nextChangeMs();
  if (next >= 0) keyerTimer_.start(static_cast<int>(std::ceil(std::max(0.0, next - ms))));
}

void SendingPage::released() {
  if (!sending_) return;
  const double ms = now();
  if (pad_->input() == KeyInput::Paddles) {
    keyer_.release(Paddle::Dot, ms);
    keyer_.release(Paddle::Dash, ms);
    runKeyer(ms);
  } else {
    sidetone_->setKey(false);
    decoder_.keyUp(ms);
  }
}

void SendingPage::tick() {
  if (!sending_) return;
  const double ms = now();
  if (pad_->input() == KeyInput::Paddles) runKeyer(ms);
  showDecoded(ms);
}

void SendingPage::showDecoded(double ms) {
  const QString text = QString::fromStdString(decoder_.text(ms));
  if (text == shown_) return;
  // Only what is new is said: a character as soon as it is read.
  const QString added = text.startsWith(shown_) ? text.mid(shown_.size()).trimmed() : text;
  shown_ = text;
  decoded_->setText(text);
  if (!added.isEmpty()) announcer_->announce(added);
}

// A MIDI adapter of one note is a straight key, of two notes paddles: the
// instrument follows what it turns out to be.
void SendingPage::midiAction(const MidiKeyAction& action) {
  const bool paddles = pad_->input() == KeyInput::Paddles;
  if (action.paddles != paddles) input_->setCurrentIndex(action.paddles ? 3 : 0);
  action.paddles ? paddle(action.paddle, action.down, action.ms)
                 : straightKey(action.down, action.ms);
}

void SendingPage::finish() {
  pad_->passHeldRelease();
  const bool keyed = sending_;
  if (sending_) {
    released();
    // The keyer ends the element it has begun.
    for (int guard = 0; guard < 16 && keyer_.nextChangeMs() >= 0; ++guard) {
      runKeyer(keyer_.nextChangeMs());
    }
    decoder_.finish();
    shown_ = QString::fromStdString(decoder_.text());
    decoded_->setText(shown_);
    sending_ = false;
    ticker_.stop();
  }
  score_ = scoreSending(target_, shown_.toStdString(), decoder_.elements());
  summary_->setText(summarySentence(score_.comparison.score));
  figures_->setText(sendingFiguresText(score_.figures));
  alignment_->setHtml(alignmentHtml(score_.comparison));
  announcer_->announce(summary_->text() + QStringLiteral(". ") +
                       figures_->text().section(QLatin1Char('\n'), 0, 0));
  if (keyed && !decoder_.elements().empty()) emit scored();
}

}  // namespace tikora
