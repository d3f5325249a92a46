#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sample_sink.h"

namespace tikora {

// Which groups are spoken, and when.
struct SpeakPlan {
  int every = 1;      // after every `every` groups; 0: all of them at the end
  std::string voice;  // espeak-ng's voice: "it" or "en"
  std::int32_t rate = 11025;
  double peak = 20000;    // the tone's peak amplitude, matched by the voice
  std::int64_t unit = 1;  // samples of one dot
};

// Speech of a text through espeak-ng, at `rate` and with its peak at `peak`;
// empty when the voice or the library fails.
std::vector<std::int16_t> speak(const std::string& text, const SpeakPlan& plan);

// A sample sink that passes the exercise on to another one and, after the
// silence that follows a group (after every N groups, or after the last),
// inserts the spoken characters of the groups before it, with a silence
// after them as long as the one before. The speech waits for the silence to
// end: it starts where the next tone does, or where the exercise ends.
class SpokenAnswers final : public SampleSink {
 public:
  SpokenAnswers(SampleSink& inner, SpeakPlan plan);
  // Whether every speech could be made.
  bool spoke() const { return spoke_; }

  SinkStart begin(std::int32_t rate, std::optional<std::int64_t> totalSamples) override;
  void samples(std::span<const Samples> pieces) override;
  using SampleSink::samples;
  void groupEnd(std::string_view group) override;
  void end() override;
  void discard() override { inner_.discard(); }
  std::optional<std::int32_t> failure() const override { return inner_.failure(); }

 private:
  // Counts the zeros at the end of `run`, after those counted before it.
  void count(Samples run);
  // Passes `run` on, counting the zeros at its end.
  void pass(Samples run);
  // Inserts the speech due, after the silence passed on so far.
  void speakNow();

  SampleSink& inner_;
  SpeakPlan plan_;
  std::string heard_;  // the groups not spoken yet, a space after each
  int groups_ = 0;     // how many
  bool due_ = false;
  std::int64_t zeros_ = 0;  // the zero samples last passed on
  bool spoke_ = true;
};

}  // namespace tikora
