#pragma once

#include <QWidget>

#include "player.h"

class QAudioOutput;
class QLabel;
class QMediaPlayer;
class QSlider;
class QToolButton;

namespace tikora {

// The media player strip of the main window: play/pause, stop, a position
// slider and the time. It is a single tab stop and is worked from the
// keyboard: Space plays or pauses, Left and Right seek, Up and Down set the
// volume. Without an audio output it still loads and releases files and
// says that nothing can be heard.
class PlayerStrip final : public QWidget, public Player {
  Q_OBJECT

 public:
  explicit PlayerStrip(QWidget* parent = nullptr);

  void carica(const std::string& nome) override;

  QString source() const;  // the loaded file, empty when none
  bool playing() const;
  float volume() const;
  qint64 positionMs() const;
  qint64 durationMs() const;
  void seekTo(qint64 ms);
  QString message() const;  // what the strip says besides the time
  bool hasAudioOutput() const { return hasOutput_; }

 signals:
  // Short spoken feedback for a key: the state, the position or the volume.
  void spoken(const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void togglePlay();
  void stop();
  void seekBy(qint64 ms);
  void showState();

  QMediaPlayer* player_;
  QAudioOutput* output_;
  QToolButton* playButton_;
  QToolButton* stopButton_;
  QSlider* position_;
  QLabel* time_;
  QLabel* message_;
  bool hasOutput_;
};

}  // namespace tikora
