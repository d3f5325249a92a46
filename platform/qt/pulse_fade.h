#pragma once

#include <cstdint>
#include <functional>
#include <vector>

struct pa_stream;

namespace tikora {

// The gain at sample `k` of a fade-in `length` samples long: a raised cosine
// from 0 to 1, so that the sound neither starts nor ends it with a step; 0
// before it and 1 after it.
double fadeInGain(std::int64_t k, std::int64_t length);

// `value` times `gain`, rounded to the nearest sample.
std::int16_t scaledSample(std::int16_t value, double gain);

// `value` times `gain`, rounded, stored as a little-endian 16-bit sample at
// `at`: how the fades write into a stream.
void putScaledSample(unsigned char* at, std::int16_t value, double gain);

class PcmFile;

// What a stream plays at its samples [from, to) when it holds `leadIn`
// samples of silence, then `file` from its sample `first` on, faded in over
// `length` samples; silence where the file has ended or cannot be read.
std::vector<std::int16_t> streamSamples(const PcmFile& file, std::int64_t first,
                                        std::int64_t leadIn, std::int64_t length, std::int64_t from,
                                        std::int64_t to);

// A playback stream being let go of while it sounds. Cutting it would step
// from mid-cycle to silence, so it fades out: the server is asked where it
// reads, and from a little further on (where it has not read yet, however it
// takes its blocks) the rest of the stream is rewritten as a fade-out and
// silence. Once that has played (or the stream failed) `done` is called and
// finished() says so; the owner then deletes it, which disconnects the
// stream, but not from within `done`. Everything here runs with the lock of
// the sound thread held.
class StreamFade {
 public:
  // `content` is what the stream plays from its sample `from` on, `written`
  // the samples written into it so far; the fade-out starts at least `delay`
  // samples after where the server reads and lasts `length` samples.
  StreamFade(pa_stream* stream, std::int64_t from, std::vector<std::int16_t> content,
             std::int64_t written, std::int64_t delay, std::int64_t length,
             std::function<void()> done);
  ~StreamFade();
  StreamFade(const StreamFade&) = delete;
  StreamFade& operator=(const StreamFade&) = delete;
  bool finished() const { return finished_; }

 private:
  void fade(std::int64_t readAt);
  void finish();

  static void onTiming(pa_stream* stream, int success, void* self);
  static void onState(pa_stream* stream, void* self);
  static void onDrained(pa_stream* stream, int success, void* self);

  pa_stream* stream_;
  std::int64_t from_;
  std::vector<std::int16_t> content_;
  std::int64_t written_;
  std::int64_t delay_;
  std::int64_t length_;
  std::function<void()> done_;
  bool finished_ = false;
};

}  // namespace tikora
