#pragma once

#include <QWidget>
#include <memory>

#include "player.h"

class QLabel;
class QSlider;
class QTimer;
class QToolButton;

namespace tikora {

class PcmFile;
class PulseOutput;

// The media player strip of the main window: play/pause, stop, a position
// slider and the time. It is a single tab stop and is worked from the
// keyboard: Space plays or pauses, Left and Right seek, Up and Down set the
// volume. It plays the loaded file straight from disk on the sound server,
// starting a new stream from the shown position after every seek or pause.
// It never waits for the server: until one answers it still loads and
// releases files and says that nothing can be heard; a server that appears
// later is used, and one lost while playing is reported in Italian.
class PlayerStrip final : public QWidget, public Player {
  Q_OBJECT

 public:
  explicit PlayerStrip(QWidget* parent = nullptr);
  ~PlayerStrip() override;

  void carica(const std::string& nome) override;

  QString source() const { return path_; }  // the loaded file, empty when none
  bool playing() const { return state_ == State::Playing; }
  float volume() const { return volume_; }
  QString message() const;  // what the strip says besides the time
  bool hasAudioOutput() const;
  qint64 positionMs() const;  // where what is heard now is in the file
  qint64 durationMs() const;
  void seekTo(qint64 ms);  // kept within the file

 signals:
  // Short spoken feedback for a key: the state, the position or the volume.
  void spoken(const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  enum class State { Stopped, Playing, Paused };
  enum class Output { Ready, Missing, Lost };

  void togglePlay();
  void stop();
  void seekToSample(qint64 sample);
  void seekByMs(qint64 ms);
  void setVolume(float volume);
  void startOutput();
  void stopOutput();
  void outputLost();
  void lookForOutput();
  void outputFound();
  void fileUnreadable();
  qint64 heardSample() const;
  void noteHeard();
  qint64 toMs(qint64 samples) const;
  void showState();

  PulseOutput* sound_;
  QTimer* clock_;
  QTimer* lookout_;  // while there is no sound server
  QToolButton* playButton_;
  QToolButton* stopButton_;
  QSlider* position_;
  QLabel* time_;
  QLabel* message_;
  std::unique_ptr<PcmFile> file_;  // open only while a file is loaded
  QString path_;
  State state_ = State::Stopped;
  Output output_ = Output::Missing;
  bool unreadable_ = false;
  bool updatingSlider_ = false;
  qint64 base_ = 0;   // the sample the stream started from, or where it stopped
  qint64 heard_ = 0;  // the last sample shown as heard
  float volume_ = 1.0f;
};

}  // namespace tikora
