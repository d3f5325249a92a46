/*
 * Builds the 16-bit samples a playback stream plays, with a raised-cosine fade-in, and fades a
 * stream out before it is let go of. streamSamples fills a range of samples from lead-in silence
 * and the file. StreamFade asks the server where it reads, rewrites the unplayed tail as a
 * fade-out and silence, drains, and then calls done once.
 */
#include "pulse_fade.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "pcm_file.h"

namespace tikora {

double fadeInGain(std::int64_t k, std::int64_t length) {
  // With length 4, k 2 gives 0.5 - 0.5 cos(pi/2) = 0.5; the ends clamp to exactly 0 and 1.
  if (k <= 0) return 0.0;
  if (k >= length) return 1.0;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(k) / length);
}

std::int16_t scaledSample(std::int16_t value, double gain) {
  return static_cast<std::int16_t>(std::lround(value * gain));
}

void putScaledSample(unsigned char* at, std::int16_t value, double gain) {
  const std::int16_t scaled = scaledSample(value, gain);
  at[0] = static_cast<unsigned char>(scaled & 0xFF);
  at[1] = static_cast<unsigned char>((scaled >> 8) & 0xFF);
}

std::vector<std::int16_t> streamSamples(const PcmFile& file, std::int64_t first,
                                        std::int64_t leadIn, std::int64_t length, std::int64_t from,
                                        std::int64_t to) {
  // An empty or reversed range gives no samples; the rest start at zero, which is the silence.
  std::vector<std::int16_t> samples(static_cast<std::size_t>(std::max<std::int64_t>(to - from, 0)));
  // Where the file begins within the range: from 100, to 200, leadIn 150 gives sound 150 and skip
  // 50, so the read starts at file sample first.
  const std::int64_t sound = std::clamp(leadIn, from, std::max(from, to));
  const auto skip = static_cast<std::size_t>(sound - from);
  const long got = file.readAt(first + sound - leadIn, samples.data() + skip,
                               static_cast<std::int64_t>(samples.size() - skip));
  for (long k = 0; k < got; ++k) {
    auto& value = samples[skip + static_cast<std::size_t>(k)];
    // Gain follows the position since the file began, so a range that starts mid-fade goes on
    // along the same curve.
    value = scaledSample(value, fadeInGain(sound + k - leadIn, length));
  }
  return samples;
}

StreamFade::StreamFade(pa_stream* stream, std::int64_t from, std::vector<std::int16_t> content,
                       std::int64_t written, std::int64_t delay, std::int64_t length,
                       std::function<void()> done)
    : stream_(stream),
      from_(from),
      content_(std::move(content)),
      written_(written),
      delay_(delay),
      length_(length),
      done_(std::move(done)) {
  pa_stream_set_write_callback(stream_, nullptr, nullptr);
  pa_stream_set_state_callback(stream_, &StreamFade::onState, this);
  // Without the timing request no callback comes, so the fade is marked finished here without
  // calling done.
  pa_operation* op = pa_stream_update_timing_info(stream_, &StreamFade::onTiming, this);
  if (op)
    pa_operation_unref(op);
  else
    finished_ = true;  // the owner sees it and lets go of it at once
}

StreamFade::~StreamFade() {
  pa_stream_set_state_callback(stream_, nullptr, nullptr);
  pa_stream_disconnect(stream_);  // cancels what is still asked of the stream
  pa_stream_unref(stream_);
}

void StreamFade::onTiming(pa_stream* stream, int success, void* self) {
  auto* fade = static_cast<StreamFade*>(self);
  // read_index counts bytes; halving gives samples, two bytes each.
  const pa_timing_info* timing = success ? pa_stream_get_timing_info(stream) : nullptr;
  if (timing)
    fade->fade(timing->read_index / 2);
  else
    fade->finish();
}

// Rewrites the stream from `readAt` + the delay on: the content faded out,
// then silence up to the end of what was written, placed by absolute
// position so that it joins what the server already took without a seam.
void StreamFade::fade(std::int64_t readAt) {
  // Example: read 1000, delay 500, from 0 gives at 1500; with length 300 and written 2500, end is
  // 2500, so 1500..1799 fade out and 1800..2499 become silence.
  const std::int64_t at = std::max(readAt + delay_, from_);
  const std::int64_t end = std::min<std::int64_t>(
      std::max(written_, at + length_), from_ + static_cast<std::int64_t>(content_.size()));
  if (end <= at) {
    finish();
    return;
  }
  std::vector<unsigned char> bytes(static_cast<std::size_t>(end - at) * 2);
  for (std::int64_t s = at; s < end; ++s)
    putScaledSample(&bytes[static_cast<std::size_t>(s - at) * 2],
                    content_[static_cast<std::size_t>(s - from_)],
                    1.0 - fadeInGain(s - at, length_));
  pa_stream_write(stream_, bytes.data(), bytes.size(), nullptr, at * 2, PA_SEEK_ABSOLUTE);
  // onDrained finishes once the server has played what was written.
  pa_operation* op = pa_stream_drain(stream_, &StreamFade::onDrained, this);
  if (op)
    pa_operation_unref(op);
  else
    finish();
}

void StreamFade::onState(pa_stream* stream, void* self) {
  if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream))) static_cast<StreamFade*>(self)->finish();
}

void StreamFade::onDrained(pa_stream*, int, void* self) {
  static_cast<StreamFade*>(self)->finish();
}

void StreamFade::finish() {
  // Several callbacks can reach this; done runs at most once.
  if (finished_) return;
  finished_ = true;
  done_();
}

}  // namespace tikora
