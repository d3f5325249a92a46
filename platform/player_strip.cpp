/*
 * A keyboard-driven strip around QMediaPlayer. The constructor lays out fixed-position children,
 * takes away their focus and wires the player's signals to the slider and to showState(), which
 * redraws the icon, the time and the message from the player's current state. carica() loads or
 * releases a file. Keys and buttons go through togglePlay(), stop() and seekBy(), and each key
 * also emits a spoken line.
 */
#include "player_strip.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QUrl>

#include "player_speech.h"

namespace tikora {
namespace {

constexpr qint64 kSeekStepMs = 5000;
constexpr float kVolumeStep = 0.1f;

}  // namespace

PlayerStrip::PlayerStrip(QWidget* parent)
    : QWidget(parent),
      player_(new QMediaPlayer(this)),
      output_(new QAudioOutput(this)),
      playButton_(new QToolButton(this)),
      stopButton_(new QToolButton(this)),
      position_(new QSlider(Qt::Horizontal, this)),
      time_(new QLabel(this)),
      message_(new QLabel(this)),
      hasOutput_(!QMediaDevices::audioOutputs().isEmpty()) {
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
  setAccessibleName(tr("Lettore dell'esercizio"));
  playButton_->setAccessibleName(tr("Riproduci o pausa"));
  stopButton_->setAccessibleName(tr("Ferma"));
  position_->setAccessibleName(tr("Posizione"));
  time_->setAccessibleName(tr("Tempo trascorso e durata"));
  player_->setAudioOutput(output_);

  // Children never take the focus: the strip is one stop and handles keys.
  for (QWidget* w : {static_cast<QWidget*>(playButton_), static_cast<QWidget*>(stopButton_),
                     static_cast<QWidget*>(position_)})
    w->setFocusPolicy(Qt::NoFocus);
  playButton_->setGeometry(2, 2, 22, 20);
  stopButton_->setGeometry(26, 2, 22, 20);
  stopButton_->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
  stopButton_->setToolTip(tr("Ferma"));
  position_->setGeometry(52, 4, 160, 16);
  time_->setGeometry(216, 2, 62, 20);
  message_->setGeometry(4, 23, 272, 16);

  connect(playButton_, &QToolButton::clicked, this, &PlayerStrip::togglePlay);
  connect(stopButton_, &QToolButton::clicked, this, &PlayerStrip::stop);
  // Only drags by the user seek; the slider's own updates from positionChanged do not feed back
  // into the player.
  connect(position_, &QSlider::sliderMoved, player_, &QMediaPlayer::setPosition);
  connect(player_, &QMediaPlayer::durationChanged, this, [this](qint64 d) {
    position_->setRange(0, static_cast<int>(d));
    showState();
  });
  connect(player_, &QMediaPlayer::positionChanged, this, [this](qint64 p) {
    // While the user holds the slider, its value is left alone, so the handle does not jump back
    // under the mouse.
    if (!position_->isSliderDown()) position_->setValue(static_cast<int>(p));
    showState();
  });
  connect(player_, &QMediaPlayer::playbackStateChanged, this, &PlayerStrip::showState);
  connect(player_, &QMediaPlayer::errorOccurred, this, &PlayerStrip::showState);
  showState();
}

void PlayerStrip::carica(const std::string& nome) {
  if (nome.empty()) {
    player_->stop();
    // An empty URL makes the player release the file as well as stop.
    player_->setSource(QUrl());
  } else {
    player_->setSource(
        QUrl::fromLocalFile(QFileInfo(QString::fromStdString(nome)).absoluteFilePath()));
    player_->play();
  }
  showState();
}

QString PlayerStrip::source() const { return player_->source().toLocalFile(); }

bool PlayerStrip::playing() const { return player_->playbackState() == QMediaPlayer::PlayingState; }

float PlayerStrip::volume() const { return output_->volume(); }

qint64 PlayerStrip::positionMs() const { return player_->position(); }

qint64 PlayerStrip::durationMs() const { return player_->duration(); }

void PlayerStrip::seekTo(qint64 ms) {
  // With an unknown duration of 0, every seek goes to the start. From 3 s, Left asks for -2 s and
  // lands on 0.
  player_->setPosition(std::clamp<qint64>(ms, 0, durationMs()));
}

QString PlayerStrip::message() const { return message_->text(); }

void PlayerStrip::togglePlay() {
  // Without a source there is nothing to play, so Space changes nothing.
  if (player_->source().isEmpty()) return;
  if (playing())
    player_->pause();
  else
    player_->play();
}

void PlayerStrip::stop() { player_->stop(); }

void PlayerStrip::seekBy(qint64 ms) { seekTo(positionMs() + ms); }

void PlayerStrip::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space:
      togglePlay();
      emit spoken(spokenState(!source().isEmpty(), playing()));
      break;
    case Qt::Key_Left:
      seekBy(-kSeekStepMs);
      emit spoken(spokenPosition(positionMs(), durationMs()));
      break;
    case Qt::Key_Right:
      seekBy(kSeekStepMs);
      emit spoken(spokenPosition(positionMs(), durationMs()));
      break;
    case Qt::Key_Up:
      // The volume stays within 0 to 1: from 0.95, Up gives 1.0, not 1.05.
      output_->setVolume(std::min(1.0f, output_->volume() + kVolumeStep));
      emit spoken(spokenVolume(volume()));
      break;
    case Qt::Key_Down:
      output_->setVolume(std::max(0.0f, output_->volume() - kVolumeStep));
      emit spoken(spokenVolume(volume()));
      break;
    default:
      // Other keys go to QWidget, which passes them on to the parent. showState() is skipped
      // because nothing changed.
      QWidget::keyPressEvent(event);
      return;
  }
  showState();
}

void PlayerStrip::showState() {
  playButton_->setIcon(
      style()->standardIcon(playing() ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
  playButton_->setToolTip(playing() ? tr("Pausa") : tr("Riproduci"));
  time_->setText(clockText(positionMs()) + QLatin1Char('/') + clockText(durationMs()));
  QString text;
  // A missing output outranks a player error, which outranks the volume. With no file loaded and
  // no problem, the message is empty. A volume of 0.7 shows as "70% volume".
  if (!hasOutput_)
    text = tr("Nessuna uscita audio disponibile");
  else if (player_->error() != QMediaPlayer::NoError)
    text = player_->errorString();
  else if (!player_->source().isEmpty())
    text = QString::number(qRound(output_->volume() * 100)) + tr("% volume");
  message_->setText(text);
}

}  // namespace tikora
