#include "player_strip.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMediaDevices>
#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "pcm_file_source.h"

namespace tikora {
namespace {

constexpr qint64 kSeekStepMs = 5000;
constexpr float kVolumeStep = 0.1f;
// What the output holds ahead of the ear. A volume change applies to the
// samples sent after it, so it is heard within this time; a seek or a pause
// throws the held samples away.
constexpr qint64 kBufferMs = 60;
constexpr int kClockTickMs = 50;

QString clock(qint64 ms) {
  const qint64 s = ms / 1000;
  return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

PlayerStrip::PlayerStrip(QWidget* parent)
    : QWidget(parent),
      devices_(new QMediaDevices(this)),
      clock_(new QTimer(this)),
      playButton_(new QToolButton(this)),
      stopButton_(new QToolButton(this)),
      position_(new QSlider(Qt::Horizontal, this)),
      time_(new QLabel(this)),
      message_(new QLabel(this)),
      output_(QMediaDevices::audioOutputs().isEmpty() ? Output::Missing : Output::Ready) {
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
  setAccessibleName(tr("Lettore dell'esercizio"));
  playButton_->setAccessibleName(tr("Riproduci o pausa"));
  stopButton_->setAccessibleName(tr("Ferma"));
  position_->setAccessibleName(tr("Posizione"));
  time_->setAccessibleName(tr("Tempo trascorso e durata"));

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

  clock_->setInterval(kClockTickMs);
  connect(clock_, &QTimer::timeout, this, &PlayerStrip::tick);
  connect(devices_, &QMediaDevices::audioOutputsChanged, this, &PlayerStrip::outputsChanged);
  connect(playButton_, &QToolButton::clicked, this, &PlayerStrip::togglePlay);
  connect(stopButton_, &QToolButton::clicked, this, &PlayerStrip::stop);
  connect(position_, &QSlider::valueChanged, this, [this](int ms) {
    if (!updatingSlider_ && !position_->isSliderDown() && file_)
      seekTo(ms * qint64{file_->sampleRate()} / 1000);
  });
  connect(position_, &QSlider::sliderReleased, this, [this] {
    if (file_) seekTo(position_->value() * qint64{file_->sampleRate()} / 1000);
  });
  showState();
}

PlayerStrip::~PlayerStrip() { stopOutput(); }

void PlayerStrip::carica(const std::string& nome) {
  stopOutput();
  file_.reset();
  path_.clear();
  unreadable_ = false;
  state_ = State::Stopped;
  base_ = 0;
  if (!nome.empty()) {
    path_ = QFileInfo(QString::fromStdString(nome)).absoluteFilePath();
    auto file = std::make_unique<PcmFileSource>(path_);
    if (file->openFile()) {
      file_ = std::move(file);
      state_ = State::Playing;
      startOutput();
    } else {
      unreadable_ = true;
    }
  }
  showState();
}

QString PlayerStrip::message() const { return message_->text(); }

bool PlayerStrip::hasAudioOutput() const {
  return output_ == Output::Ready && !QMediaDevices::audioOutputs().isEmpty();
}

qint64 PlayerStrip::positionMs() const { return toMs(heardSample()); }

qint64 PlayerStrip::durationMs() const { return file_ ? toMs(file_->samples()) : 0; }

qint64 PlayerStrip::toMs(qint64 samples) const {
  return file_ ? samples * 1000 / file_->sampleRate() : 0;
}

qint64 PlayerStrip::heardSample() const {
  if (!sink_ || !file_) return base_;
  const qint64 played = sink_->processedUSecs() * file_->sampleRate() / 1000000;
  return std::min({base_ + played, file_->nextSample(), file_->samples()});
}

void PlayerStrip::togglePlay() {
  if (!file_) return;
  if (playing()) {
    base_ = heardSample();
    stopOutput();
    state_ = State::Paused;
  } else {
    state_ = State::Playing;
    startOutput();
  }
  showState();
}

void PlayerStrip::stop() {
  stopOutput();
  base_ = 0;
  if (file_) state_ = State::Stopped;
  showState();
}

void PlayerStrip::seekTo(qint64 sample) {
  if (!file_) return;
  base_ = std::clamp<qint64>(sample, 0, file_->samples());
  if (playing()) startOutput();
  showState();
}

void PlayerStrip::seekByMs(qint64 ms) {
  if (file_) seekTo(heardSample() + ms * file_->sampleRate() / 1000);
}

void PlayerStrip::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (sink_) sink_->setVolume(volume_);
}

// Sends the file from `base_` to the default output through a new stream;
// whatever the previous stream still held is dropped.
void PlayerStrip::startOutput() {
  stopOutput();
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) {
    output_ = Output::Missing;
    return;
  }
  QAudioFormat format;
  format.setSampleRate(file_->sampleRate());
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  sink_ = new QAudioSink(device, format, this);
  sink_->setBufferSize(format.bytesForDuration(kBufferMs * 1000));
  sink_->setVolume(volume_);
  file_->seekSample(base_);
  sink_->start(file_.get());
  if (sink_->state() == QAudio::StoppedState || sink_->error() != QAudio::NoError) {
    stopOutput();
    output_ = Output::Missing;
    return;
  }
  output_ = Output::Ready;
  connect(sink_, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
    if (state == QAudio::StoppedState && sink_->error() != QAudio::NoError) outputFailed();
  });
  clock_->start();
}

// The output's stream ends at once; the object goes when control returns to
// the event loop, since destroying it runs the event loop.
void PlayerStrip::stopOutput() {
  clock_->stop();
  if (!sink_) return;
  QAudioSink* sink = std::exchange(sink_, nullptr);
  sink->disconnect(this);
  sink->stop();
  sink->deleteLater();
}

// The sound server went away or refused the stream while playing: the strip
// keeps its place and says so; a new output, Space or the next file tries
// again.
void PlayerStrip::outputFailed() {
  base_ = heardSample();
  stopOutput();
  output_ = Output::Lost;
  showState();
}

void PlayerStrip::outputsChanged() {
  if (QMediaDevices::audioOutputs().isEmpty()) {
    if (!sink_) output_ = Output::Missing;
  } else if (!sink_) {
    output_ = Output::Ready;
    if (file_ && playing()) startOutput();
  }
  showState();
}

void PlayerStrip::tick() {
  if (file_ && sink_ && heardSample() >= file_->samples()) {
    stopOutput();
    state_ = State::Stopped;
    base_ = 0;
  }
  showState();
}

void PlayerStrip::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space:
      togglePlay();
      break;
    case Qt::Key_Left:
      seekByMs(-kSeekStepMs);
      break;
    case Qt::Key_Right:
      seekByMs(kSeekStepMs);
      break;
    case Qt::Key_Up:
      setVolume(volume_ + kVolumeStep);
      break;
    case Qt::Key_Down:
      setVolume(volume_ - kVolumeStep);
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  showState();
}

void PlayerStrip::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  QStyleOptionFocusRect frame;
  frame.initFrom(this);
  frame.backgroundColor = palette().color(backgroundRole());
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

void PlayerStrip::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void PlayerStrip::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void PlayerStrip::showState() {
  playButton_->setIcon(
      style()->standardIcon(playing() ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
  playButton_->setToolTip(playing() ? tr("Pausa") : tr("Riproduci"));
  const qint64 position = positionMs();
  time_->setText(clock(position) + QLatin1Char('/') + clock(durationMs()));
  updatingSlider_ = true;
  position_->setRange(0, static_cast<int>(durationMs()));
  if (!position_->isSliderDown()) position_->setValue(static_cast<int>(position));
  updatingSlider_ = false;

  QString text;
  if (unreadable_)
    text = tr("File audio non leggibile");
  else if (output_ == Output::Lost)
    text = tr("Uscita audio interrotta");
  else if (!hasAudioOutput())
    text = tr("Nessuna uscita audio disponibile");
  else if (file_)
    text = QString::number(qRound(volume_ * 100)) + tr("% volume");
  message_->setText(text);

  // What a screen reader says of the strip: its state, not every tick.
  QString state = !file_                    ? tr("Nessun esercizio caricato")
                  : playing()               ? tr("In riproduzione")
                  : state_ == State::Paused ? tr("In pausa")
                                            : tr("Fermo");
  if (!text.isEmpty()) state += QStringLiteral("; ") + text;
  if (accessibleDescription() != state) setAccessibleDescription(state);
}

}  // namespace tikora
