#include "pulse_output.h"

#include <pulse/pulseaudio.h>

#include <algorithm>

#include "pcm_file.h"
#include "pulse_fade.h"
#include "pulse_lock.h"

namespace tikora {
namespace {

// What the stream holds ahead of the ear: enough to ride out a busy machine.
// A seek or a pause rewrites it as a fade-out, and the volume is applied by
// the server after it, so neither waits for it to play out.
constexpr pa_usec_t kBufferUsec = 250000;
// Every start fades in, and every stop while the sound is heard fades out,
// over this long (as long as the rise and fall of a tone of the exercise).
constexpr std::int64_t kFadeUsec = 5000;
// How far past the server's reading point a fade-out starts: more than the
// block a server takes at once (PipeWire's quantum, up to 43 ms by default; a
// null sink's block) and the time the answer takes on a busy machine, so that
// none of the fade lands where it has already read.
constexpr std::int64_t kFadeDelayUsec = 100000;
// A stream that starts while the previous one fades out begins with silence
// until that fade has played, and a little more, so that the two never sound
// together.
constexpr std::int64_t kLeadInUsec = kFadeDelayUsec + kFadeUsec + 5000;

// Scales one little-endian 16-bit sample in place.
void scaleSample(unsigned char* at, double gain) {
  putScaledSample(at, static_cast<std::int16_t>(at[0] | at[1] << 8), gain);
}

// A linear factor as the server's volume of a mono stream (the same factor).
pa_cvolume monoVolume(float volume) {
  pa_cvolume v;
  pa_cvolume_set(&v, 1, pa_sw_volume_from_linear(volume));
  return v;
}

}  // namespace

PulseOutput::PulseOutput(QObject* parent) : QObject(parent), PulseLink("tikora-sound") {}

PulseOutput::~PulseOutput() {
  Lock lock(loop_);
  dropStream();
  dropContext();
}

void PulseOutput::serverAnswered() { report(&PulseOutput::connected, &PulseOutput::attempt_); }

// The strip's lookout asks again; nothing to tell.
void PulseOutput::serverUnavailable() {}

void PulseOutput::serverLost() { report(&PulseOutput::lost, &PulseOutput::generation_); }

// Fades still playing end with their context.
void PulseOutput::contextDropping() { fades_.clear(); }

// From the sound thread to the owner's thread, once the lock is let go.
void PulseOutput::report(void (PulseOutput::*signal)(), std::uint64_t PulseOutput::*counter) {
  reportLater(this, signal, counter);
}

bool PulseOutput::start(PcmFile& file, float volume) {
  stop();
  Lock lock(loop_);
  if (!contextReady()) return false;
  const pa_sample_spec spec{PA_SAMPLE_S16LE, static_cast<std::uint32_t>(file.sampleRate()), 1};
  stream_ = pa_stream_new(context_, "Esercizio", &spec, nullptr);
  if (!stream_) return false;
  ++generation_;
  file_ = &file;
  rate_ = file.sampleRate();
  first_ = file.next();
  sent_ = 0;
  fadeLength_ = rate_ * kFadeUsec / 1000000;
  leadIn_ = fades_.empty() ? 0 : rate_ * kLeadInUsec / 1000000;
  draining_ = false;
  audible_ = false;
  volume_ = volume;
  const pa_cvolume startVolume = monoVolume(volume);
  pa_stream_set_state_callback(stream_, &PulseOutput::onStreamState, this);
  pa_stream_set_write_callback(stream_, &PulseOutput::onWrite, this);
  pa_buffer_attr attr{};
  attr.maxlength = static_cast<std::uint32_t>(-1);
  attr.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kBufferUsec, &spec));
  attr.prebuf = static_cast<std::uint32_t>(-1);
  attr.minreq = static_cast<std::uint32_t>(-1);
  attr.fragsize = static_cast<std::uint32_t>(-1);
  // Corked until its volume is set: a server may give a new stream a volume
  // of its own (one it stored, or 100 %) whatever the initial one asked.
  const auto flags =
      static_cast<pa_stream_flags_t>(PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE |
                                     PA_STREAM_ADJUST_LATENCY | PA_STREAM_START_CORKED);
  if (pa_stream_connect_playback(stream_, nullptr, &attr, flags, &startVolume, nullptr) != 0) {
    dropStream();
    return false;
  }
  return true;
}

void PulseOutput::setVolume(float volume) {
  Lock lock(loop_);
  volume_ = volume;
  if (stream_ && pa_stream_get_state(stream_) == PA_STREAM_READY) applyVolume();
}

// Lock held, stream ready: the server scales the stream by the strip's volume.
void PulseOutput::applyVolume() {
  const pa_cvolume v = monoVolume(volume_);
  if (pa_operation* op = pa_context_set_sink_input_volume(context_, pa_stream_get_index(stream_),
                                                          &v, nullptr, nullptr))
    pa_operation_unref(op);
}

void PulseOutput::stop() {
  Lock lock(loop_);
  ++generation_;
  if (stream_ && audible_ && pa_stream_get_state(stream_) == PA_STREAM_READY)
    fadeOut();
  else
    dropStream();
}

// Lock held: hands the sounding stream over to a fade-out, with what it may
// still play, computed as feed() wrote it.
void PulseOutput::fadeOut() {
  const std::int64_t from = std::clamp<std::int64_t>(played(), 0, sent_);
  const std::int64_t delay = rate_ * kFadeDelayUsec / 1000000;
  std::vector<std::int16_t> content =
      streamSamples(*file_, first_, leadIn_, fadeLength_, from, sent_ + delay + fadeLength_);
  pa_stream_set_state_callback(stream_, nullptr, nullptr);
  fades_.push_back(std::make_unique<StreamFade>(stream_, from, std::move(content), sent_, delay,
                                                fadeLength_, [this] { sweepSoon(); }));
  if (fades_.back()->finished()) fades_.pop_back();
  stream_ = nullptr;
  file_ = nullptr;
}

// Lock held: the finished fades are let go of in a moment, outside their callbacks.
void PulseOutput::sweepSoon() {
  pa_mainloop_api_once(
      pa_threaded_mainloop_get_api(loop_),
      [](pa_mainloop_api*, void* self) {
        auto& fades = static_cast<PulseOutput*>(self)->fades_;
        std::erase_if(fades, [](const auto& fade) { return fade->finished(); });
      },
      this);
}

// Called with the lock held.
void PulseOutput::dropStream() {
  releaseStream(stream_);
  file_ = nullptr;
}

// Lock held: samples of the current stream played so far, its lead-in included.
std::int64_t PulseOutput::played() const {
  pa_usec_t usec = 0;
  if (!stream_ || pa_stream_get_time(stream_, &usec) < 0) return 0;
  return static_cast<std::int64_t>(usec * rate_ / 1000000);
}

std::int64_t PulseOutput::heard() {
  Lock lock(loop_);
  return std::clamp<std::int64_t>(played() - leadIn_, 0,
                                  std::max<std::int64_t>(sent_ - leadIn_, 0));
}

// In the sound thread, lock held: the server asks for `bytes` more. The
// stream begins with its lead-in of silence, then the file, faded in.
void PulseOutput::feed(std::size_t bytes) {
  while (bytes > 0 && !draining_) {
    void* data = nullptr;
    std::size_t size = bytes;
    if (pa_stream_begin_write(stream_, &data, &size) < 0 || size == 0) return;
    auto* samples = static_cast<unsigned char*>(data);
    long got;
    if (sent_ < leadIn_) {
      got = static_cast<long>(std::min<std::int64_t>(leadIn_ - sent_, size / 2) * 2);
      std::fill_n(samples, got, 0);
    } else {
      got = file_->read(data, size);
    }
    if (got < 0) {
      pa_stream_cancel_write(stream_);
      report(&PulseOutput::unreadable, &PulseOutput::generation_);
      return;
    }
    if (got == 0) {
      pa_stream_cancel_write(stream_);
      draining_ = true;
      if (pa_operation* op = pa_stream_drain(stream_, &PulseOutput::onDrained, this))
        pa_operation_unref(op);
      return;
    }
    for (std::int64_t s = std::max(sent_, leadIn_);
         s < std::min(sent_ + got / 2, leadIn_ + fadeLength_); ++s)
      scaleSample(samples + (s - sent_) * 2, fadeInGain(s - leadIn_, fadeLength_));
    pa_stream_write(stream_, data, static_cast<std::size_t>(got), nullptr, 0, PA_SEEK_RELATIVE);
    sent_ += got / 2;
    bytes -= static_cast<std::size_t>(got);
  }
}

// In the sound thread. A ready stream gets the strip's volume, then plays:
// the server takes the two requests in that order.
void PulseOutput::onStreamState(pa_stream* stream, void* self) {
  auto* out = static_cast<PulseOutput*>(self);
  if (stream != out->stream_) return;
  const pa_stream_state_t state = pa_stream_get_state(stream);
  if (state == PA_STREAM_READY && !out->audible_) {
    out->applyVolume();
    if (pa_operation* op = pa_stream_cork(stream, 0, nullptr, nullptr)) pa_operation_unref(op);
    out->audible_ = true;
  } else if (state == PA_STREAM_FAILED && out->ready_) {
    out->report(&PulseOutput::lost, &PulseOutput::generation_);
  }
}

void PulseOutput::onWrite(pa_stream* stream, std::size_t bytes, void* self) {
  auto* out = static_cast<PulseOutput*>(self);
  if (stream == out->stream_) out->feed(bytes);
}

void PulseOutput::onDrained(pa_stream* stream, int success, void* self) {
  auto* out = static_cast<PulseOutput*>(self);
  if (success && stream == out->stream_)
    out->report(&PulseOutput::finished, &PulseOutput::generation_);
}

}  // namespace tikora
