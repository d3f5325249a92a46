#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>

#include "iambic_keyer.h"
#include "key_decoder.h"
#include "key_pad.h"
#include "midi_key_mapper.h"
#include "midi_source.h"
#include "practice_record.h"
#include "random_source.h"
#include "sending_score.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTextBrowser;

namespace tikora {

class Announcer;
class KeyPad;
class PulseSidetone;

// The sending page: the learner keys a target text with a straight key or
// iambic paddles, sees (and hears from a screen reader) what was read as it
// goes, and ends with Fine (or Enter on the key) to have it scored.
class SendingPage final : public QWidget {
  Q_OBJECT

 public:
  explicit SendingPage(QWidget* parent = nullptr);
  ~SendingPage() override;

  // A new target drops a sending begun, unscored, and clears what was read.
  void setTarget(const std::string& target);
  const std::string& target() const { return target_; }
  // What has been read of the sending so far.
  QString decoded() const;
  // Ends the sending and shows its score.
  void finish();
  const SendingScore& score() const { return score_; }
  // The keys of the dot and dash paddles.
  PaddleKeys paddleKeys() const;
  void setPaddleKeys(const PaddleKeys& keys);
  // Listens to a MIDI key adapter, and says quietly whether there is one;
  // one plugged in or out later is taken or dropped, and that is said.
  void setMidiSource(std::unique_ptr<MidiSource> source);
  // Whether the history took the last sending (empty) or why not.
  void setHistoryProblem(const QString& problem);
  // The sidetone's frequency and rise and fall time: the exercise's.
  void setTone(double frequencyHz, double riseFallMs);
  PulseSidetone* sidetone() const { return sidetone_; }
  // The sidetone's volume, 0 to 100 % of the exercises' tone.
  int toneVolume() const;
  void setToneVolume(int percent);

 signals:
  void newTargetRequested();
  // A sending with keying in it was scored.
  void scored();
  // The learner chose other paddle keys.
  void paddleKeysChosen();

 protected:
  // The sidetone's stream is open only while the page is shown.
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QWidget* buildKeyColumn();
  QWidget* buildResultBox();
  void chooseInput(int index);
  void straightKey(bool down, double ms);
  void paddle(Paddle paddle, bool pressed, double ms);
  void keyerSpeed(int cpm);
  void midiAction(const MidiKeyAction& action);
  void chooseKeys();
  void showPaddleKeys();
  // Passes the keyer's transitions due by `ms` to the decoder.
  void runKeyer(double ms);
  void released();
  void tick();
  // The event clock's time now, from the last event's timestamp onwards.
  double now() const;
  void sawEvent(double ms);
  void showDecoded(double ms);
  void restart();
  void showSidetone(bool audible);

  std::string target_;
  KeyDecoder decoder_;
  IambicKeyer keyer_;
  SendingScore score_;
  QElapsedTimer clock_;
  double clockOffset_ = 0;
  bool sending_ = false;
  QTimer ticker_;
  QTimer keyerTimer_;  // wakes the keyer when its next change is due
  PulseSidetone* sidetone_;
  double toneHz_ = 750;
  double toneRiseFallMs_ = 5;
  QString shown_;

  QLabel* targetText_;
  QPushButton* newTarget_;
  QComboBox* input_;
  QSpinBox* speed_;
  QSpinBox* volume_;
  KeyPad* pad_;
  QLabel* decoded_;
  QPushButton* finish_;
  QLabel* summary_;
  QLabel* historyProblem_;
  QLabel* midiStatus_;
  QPushButton* chooseKeys_;
  QLabel* keysStatus_;
  QLabel* figures_;
  QTextBrowser* alignment_;
  QLabel* sidetoneNote_;
  Announcer* announcer_;
};

// Groups to send: those of the exercise's settings, at most ten of them.
std::string sendingTarget(RandomSource& rnd, const PracticeSettings& settings);

// The figures of a sending in Italian, one per line.
QString sendingFiguresText(const SendingFigures& figures);

}  // namespace tikora
