#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tikora {

// How opening an output went.
enum class SinkStart {
  Open,
  NotCreated,  // the file could not be made
  Failed       // made, but not begun (its error is failure())
};

// Where the exercise engine hands out what it keys: the sample rate first,
// then the 16-bit mono samples in order and, after the last sample of each
// group, that group's end with its characters as sent; then the end.
class SampleSink {
 public:
  using Samples = std::span<const std::int16_t>;

  virtual ~SampleSink() = default;

  // Opens the output at `rate` samples a second; `totalSamples`, when known,
  // is how many samples the engine will hand out.
  virtual SinkStart begin(std::int32_t rate, std::optional<std::int64_t> totalSamples) = 0;
  // The next samples, the pieces one after another (the pieces of one group
  // may come together). A failure is kept for failure() and does not stop
  // the keying.
  virtual void samples(std::span<const Samples> pieces) = 0;
  void samples(Samples run) { samples(std::span<const Samples>(&run, 1)); }
  // A group has ended with the samples handed out so far.
  virtual void groupEnd(std::string_view group) = 0;
  // Whether groupEnd() matters here: a sink that does nothing with it gets
  // its samples in as few calls as the engine makes them.
  virtual bool wantsGroupEnds() const { return true; }
  // Finishes and closes the output.
  virtual void end() = 0;
  // Closes the output if it is open and removes what was written.
  virtual void discard() = 0;
  // The system's error code of the first failure, if any.
  virtual std::optional<std::int32_t> failure() const = 0;
};

}  // namespace tikora
