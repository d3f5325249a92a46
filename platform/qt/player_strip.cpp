#include "player_strip.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QLabel>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "pcm_file.h"
#include "player_speech.h"
#include "pulse_output.h"

namespace tikora {
namespace {

constexpr int kClockTickMs = 50;
constexpr int kLookoutMs = 2000;

}  // namespace

PlayerStrip::PlayerStrip(QWidget* parent)
    : QWidget(parent),
      sound_(new PulseOutput(this)),
      clock_(new QTimer(this)),
      lookout_(new QTimer(this)),
      playButton_(new QToolButton(this)),
      stopButton_(new QToolButton(this)),
      position_(new QSlider(Qt::Horizontal, this)),
      time_(new QLabel(this)),
      message_(new QLabel(this)) {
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
  stopButton_->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
  stopButton_->setToolTip(tr("Ferma"));

  // One row of play, stop, position and time; the message below it. The
  // position takes what the row leaves; nothing else changes size with the
  // texts it shows.
  playButton_->setFixedSize(22, 20);
  stopButton_->setFixedSize(22, 20);
  position_->setFixedHeight(16);
  time_->setFixedSize(62, 20);
  message_->setFixedHeight(16);
  message_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  auto* row = new QHBoxLayout;
  row->setSpacing(2);
  row->addWidget(playButton_);
  row->addWidget(stopButton_);
  row->addSpacing(2);
  row->addWidget(position_, 1);
  row->addSpacing(2);
  row->addWidget(time_);
  auto* below = new QHBoxLayout;
  below->setContentsMargins(2, 0, 2, 0);
  below->addWidget(message_);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(2, 2, 3, 2);
  column->setSpacing(1);
  column->addLayout(row);
  column->addLayout(below);

  clock_->setInterval(kClockTickMs);
  connect(clock_, &QTimer::timeout, this, &PlayerStrip::showState);
  lookout_->setInterval(kLookoutMs);
  connect(lookout_, &QTimer::timeout, this, &PlayerStrip::lookForOutput);
  connect(sound_, &PulseOutput::connected, this, &PlayerStrip::outputFound);
  connect(sound_, &PulseOutput::lost, this, &PlayerStrip::outputLost);
  connect(sound_, &PulseOutput::unreadable, this, &PlayerStrip::fileUnreadable);
  connect(sound_, &PulseOutput::finished, this, [this] {
    stopOutput();
    state_ = State::Stopped;
    base_ = heard_ = 0;
    showState();
  });
  connect(playButton_, &QToolButton::clicked, this, &PlayerStrip::togglePlay);
  connect(stopButton_, &QToolButton::clicked, this, &PlayerStrip::stop);
  connect(position_, &QSlider::valueChanged, this, [this](int ms) {
    if (!updatingSlider_ && !position_->isSliderDown() && file_)
      seekToSample(ms * qint64{file_->sampleRate()} / 1000);
  });
  connect(position_, &QSlider::sliderReleased, this, [this] {
    if (file_) seekToSample(position_->value() * qint64{file_->sampleRate()} / 1000);
  });
  // The server's answer comes later; until then the strip says that nothing
  // can be heard, and asks again every few seconds while it has none.
  sound_->connectServer();
  lookout_->start();
  showState();
}

PlayerStrip::~PlayerStrip() { sound_->stop(); }

void PlayerStrip::carica(const std::string& nome) {
  stopOutput();
  file_.reset();
  path_.clear();
  unreadable_ = false;
  state_ = State::Stopped;
  base_ = heard_ = 0;
  if (!nome.empty()) {
    path_ = QFileInfo(QString::fromStdString(nome)).absoluteFilePath();
    auto file = std::make_unique<PcmFile>();
    if (file->open(path_.toStdString())) {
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

bool PlayerStrip::hasAudioOutput() const { return output_ == Output::Ready; }

qint64 PlayerStrip::positionMs() const { return toMs(heardSample()); }

qint64 PlayerStrip::durationMs() const { return file_ ? toMs(file_->samples()) : 0; }

qint64 PlayerStrip::toMs(qint64 samples) const {
  return file_ ? samples * 1000 / file_->sampleRate() : 0;
}

// Within one stream the heard position only grows (noteHeard() keeps the
// largest one shown); when the server has gone it can no longer say, and the
// last one known stands.
qint64 PlayerStrip::heardSample() const {
  if (!sound_->running()) return base_;
  return std::max<qint64>(heard_, std::min<qint64>(base_ + sound_->heard(), file_->samples()));
}

void PlayerStrip::noteHeard() { heard_ = heardSample(); }

void PlayerStrip::togglePlay() {
  if (!file_) return;
  if (playing()) {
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

void PlayerStrip::seekTo(qint64 ms) {
  if (file_) seekToSample(ms * file_->sampleRate() / 1000);
}

void PlayerStrip::seekToSample(qint64 sample) {
  if (!file_) return;
  base_ = std::clamp<qint64>(sample, 0, file_->samples());
  if (playing()) startOutput();
  showState();
}

void PlayerStrip::seekByMs(qint64 ms) {
  if (file_) seekToSample(heardSample() + ms * file_->sampleRate() / 1000);
}

void PlayerStrip::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  sound_->setVolume(volume_);
}

// Sends the file from `base_` to the sound server in a new stream; whatever
// the previous stream still held is dropped.
void PlayerStrip::startOutput() {
  clock_->stop();
  sound_->stop();
  file_->seek(base_);
  heard_ = base_;
  unreadable_ = false;
  if (sound_->start(*file_, volume_)) {
    output_ = Output::Ready;
    lookout_->stop();
    clock_->start();
  } else {
    // The lookout asks the server again; asking at once could only meet the
    // same refusal over and over.
    if (output_ == Output::Ready) output_ = Output::Missing;
    lookout_->start();
  }
}

void PlayerStrip::stopOutput() {
  clock_->stop();
  if (sound_->running()) base_ = heardSample();
  sound_->stop();
}

// The sound server went away or dropped the stream: the strip keeps its
// place and says so, and looks for a server again.
void PlayerStrip::outputLost() {
  stopOutput();
  output_ = Output::Lost;
  lookout_->start();
  showState();
}

// Without a server: ask again; the answer comes as outputFound() when there is one.
void PlayerStrip::lookForOutput() { sound_->connectServer(); }

// A server answers: the message goes and a file that should be playing is
// played from where it stands.
void PlayerStrip::outputFound() {
  lookout_->stop();
  const bool wasReady = output_ == Output::Ready;
  output_ = Output::Ready;
  if (file_ && playing() && !(wasReady && sound_->running())) startOutput();
  showState();
}

// The file failed to read while playing: the strip stops where it was heard
// and says so; Space tries again.
void PlayerStrip::fileUnreadable() {
  stopOutput();
  state_ = State::Paused;
  unreadable_ = true;
  showState();
}

}  // namespace tikora
