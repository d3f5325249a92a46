/*
 * Handles the strip's keys, draws its focus frame and refreshes its widgets from the playback
 * state. Each handled key acts through the strip's controls, then showState() refreshes the
 * widgets and spoken() carries a phrase for the result; other keys go on to QWidget.
 */
#include "player_strip.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolButton>

#include "player_speech.h"

// The strip's face: what its keys do, its focus frame, and the state shown.
namespace tikora {
namespace {

constexpr qint64 kSeekStepMs = 5000;
constexpr float kVolumeStep = 0.1f;

}  // namespace

void PlayerStrip::keyPressEvent(QKeyEvent* event) {
  QString said;
  switch (event->key()) {
    case Qt::Key_Space:
      togglePlay();
      said = spokenState(!source().isEmpty(), playing(), hasAudioOutput());
      break;
    case Qt::Key_Left:
    case Qt::Key_Right:
      seekByMs(event->key() == Qt::Key_Left ? -kSeekStepMs : kSeekStepMs);
      said = spokenPosition(positionMs(), durationMs());
      break;
    case Qt::Key_Up:
    case Qt::Key_Down:
      setVolume(volume_ + (event->key() == Qt::Key_Up ? kVolumeStep : -kVolumeStep));
      said = spokenVolume(volume());
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  showState();
  emit spoken(said);
}

void PlayerStrip::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  // Its children take no focus, so the strip draws the one focus frame itself.
  if (!hasFocus()) return;
  QPainter painter(this);
  QStyleOptionFocusRect frame;
  frame.initFrom(this);
  frame.backgroundColor = palette().color(backgroundRole());
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

void PlayerStrip::showState() {
  noteHeard();
  playButton_->setIcon(
      style()->standardIcon(playing() ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
  playButton_->setToolTip(playing() ? tr("Pausa") : tr("Riproduci"));
  const qint64 position = positionMs();
  time_->setText(clockText(position) + QLatin1Char('/') + clockText(durationMs()));
  // Set while the slider is moved from code, so that its valueChanged handler does not take this
  // as a seek.
  updatingSlider_ = true;
  position_->setRange(0, static_cast<int>(durationMs()));
  // While the handle is held the user's drag stands; the seek comes on release.
  if (!position_->isSliderDown()) position_->setValue(static_cast<int>(position));
  updatingSlider_ = false;

  QString text;
  // The first match wins: a read failure outranks a lost or missing output, and the volume shows
  // only with output and a loaded file.
  if (unreadable_)
    text = tr("File audio non leggibile");
  else if (output_ == Output::Lost)
    text = tr("Uscita audio interrotta");
  else if (!hasAudioOutput())
    text = tr("Nessuna uscita audio disponibile");
  else if (file_)
    text = tr("%1% volume").arg(qRound(volume_ * 100));
  message_->setText(text);
}

}  // namespace tikora
