#include "pulse_sidetone.h"

#include <QCoreApplication>
#include <algorithm>

#include <pulse/pulseaudio.h>

#include "pulse_lock.h"
#include "sidetone_wave.h"

namespace tikora {
namespace {

// What the stream holds ahead of the ear, and the least the server asks for
// at once: a key is heard after about the first (the server fits its sink's
// latency within it), and its state is read at every request, the second.
// PipeWire's PulseAudio service raises both to its own least (a quantum of
// 256 samples at 48 kHz, and three of them ahead).
constexpr pa_usec_t kAheadUsec = 10000;
constexpr pa_usec_t kRequestUsec = 2000;
// The program's own peak amplitude at first.
constexpr double kAmplitude = 20000;
constexpr int kLookoutMs = 2000;

}  // namespace

PulseSidetone::PulseSidetone(QObject* parent) : QObject(parent), PulseLink("tikora-sidetone") {
  lookout_.setInterval(kLookoutMs);
  connect(&lookout_, &QTimer::timeout, this, [this] { connectServer(); });
}

PulseSidetone::~PulseSidetone() {
  Lock lock(loop_);
  releaseStream(stream_);
  dropContext();
}

void PulseSidetone::open(double frequencyHz, double riseFallMs) {
  {
    Lock lock(loop_);
    if (!wanted_ || !wave_ || frequencyHz != frequencyHz_ || riseFallMs != riseFallMs_)
      wave_ = std::make_unique<SidetoneWave>(frequencyHz, riseFallMs, kRate, kAmplitude * level_);
    frequencyHz_ = frequencyHz;
    riseFallMs_ = riseFallMs;
    wanted_ = true;
  }
  if (!audible_) {
    connectServer();
    lookout_.start();
  }
}

void PulseSidetone::close() {
  lookout_.stop();
  key_ = false;
  {
    Lock lock(loop_);
    wanted_ = false;
    ++generation_;
    releaseStream(stream_);
    dropContext();
  }
  becameSilent();
}

void PulseSidetone::setKey(bool down) { key_.store(down, std::memory_order_relaxed); }

void PulseSidetone::setLevel(double level) {
  Lock lock(loop_);
  level_ = std::clamp(level, 0.0, 1.0);
  if (wave_) wave_->setAmplitude(kAmplitude * level_);
}

// In the sound thread (or in connectServer()), lock held.
void PulseSidetone::serverAnswered() {
  if (wanted_ && !stream_) startStream();
}

void PulseSidetone::serverUnavailable() {
  reportLater(this, &PulseSidetone::becameSilent, &PulseSidetone::generation_);
}

void PulseSidetone::serverLost() {
  reportLater(this, &PulseSidetone::becameSilent, &PulseSidetone::generation_);
}

// Lock held, the connection ready. The stream asks for a low latency: the
// server fits its sink's latency to the stream's small buffer.
void PulseSidetone::startStream() {
  const pa_sample_spec spec{PA_SAMPLE_S16LE, kRate, 1};
  // The stream's name in the desktop's sound settings.
  const QByteArray name =
      QCoreApplication::translate("tikora::PulseSidetone", "Tono del tasto").toUtf8();
  stream_ = pa_stream_new(context_, name.constData(), &spec, nullptr);
  if (!stream_) {
    serverLost();
    return;
  }
  pa_stream_set_state_callback(stream_, &PulseSidetone::onStreamState, this);
  pa_stream_set_write_callback(stream_, &PulseSidetone::onWrite, this);
  pa_buffer_attr attr{};
  attr.maxlength = static_cast<std::uint32_t>(-1);
  attr.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kAheadUsec, &spec));
  attr.prebuf = static_cast<std::uint32_t>(-1);
  attr.minreq = static_cast<std::uint32_t>(pa_usec_to_bytes(kRequestUsec, &spec));
  attr.fragsize = static_cast<std::uint32_t>(-1);
  if (pa_stream_connect_playback(stream_, nullptr, &attr, PA_STREAM_ADJUST_LATENCY, nullptr,
                                 nullptr) != 0) {
    releaseStream(stream_);
    serverLost();
  }
}

// In the sound thread, lock held: the server asks for `bytes` more, made
// with the key as it is now.
void PulseSidetone::feed(std::size_t bytes) {
  const bool down = key_.load(std::memory_order_relaxed);
  while (bytes >= 2) {
    void* data = nullptr;
    std::size_t size = bytes;
    if (pa_stream_begin_write(stream_, &data, &size) < 0 || size < 2) return;
    const std::size_t samples = size / 2;
    wave_->fill(static_cast<std::int16_t*>(data), static_cast<int>(samples), down);
    pa_stream_write(stream_, data, samples * 2, nullptr, 0, PA_SEEK_RELATIVE);
    bytes -= samples * 2;
  }
}

void PulseSidetone::onStreamState(pa_stream* stream, void* self) {
  auto* tone = static_cast<PulseSidetone*>(self);
  if (stream != tone->stream_) return;
  const pa_stream_state_t state = pa_stream_get_state(stream);
  if (state == PA_STREAM_READY)
    reportLater(tone, &PulseSidetone::becameAudible, &PulseSidetone::generation_);
  else if (!PA_STREAM_IS_GOOD(state))
    tone->serverLost();
}

void PulseSidetone::onWrite(pa_stream* stream, std::size_t bytes, void* self) {
  auto* tone = static_cast<PulseSidetone*>(self);
  if (stream == tone->stream_) tone->feed(bytes);
}

void PulseSidetone::becameAudible() {
  lookout_.stop();
  if (audible_) return;
  audible_ = true;
  emit audibleChanged(true);
}

// The stream could not start or was lost: it goes, and while the sidetone is
// open the lookout asks for a server again.
void PulseSidetone::becameSilent() {
  {
    Lock lock(loop_);
    releaseStream(stream_);
  }
  if (wanted_) lookout_.start();
  if (!audible_) return;
  audible_ = false;
  emit audibleChanged(false);
}

}  // namespace tikora
