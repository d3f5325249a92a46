#pragma once

#include <cstdint>
#include <optional>

#include "band_conditions.h"
#include "band_noise.h"
#include "block_mix.h"
#include "envelope.h"
#include "fading.h"
#include "file_api.h"
#include "first_error.h"
#include "generator.h"
#include "group_ends.h"
#include "hand_timing.h"
#include "interferer.h"
#include "keyer.h"
#include "keying_track.h"
#include "overlapped_writer.h"
#include "sample_sink.h"
#include "soft_limiter.h"
#include "tone_block.h"

namespace tikora {

// The exercise under band conditions, block by block: the wanted text keyed
// (with the hand's timing) into an envelope, times the fading, on the tone;
// plus the second station on its own tone; plus the band's noise; through
// the soft limiter into 16-bit samples.
//
// The wanted tone keeps its set amplitude where it can: when the tone, the
// second station and three times the noise's root mean square would pass
// the limiter's knee, all three are turned down alike (their ratios, the
// signal-to-noise ratio among them, stay as asked); what still passes it
// is bent by the limiter.
class BandMix {
 public:
  static constexpr int kBlock = 1024;

  BandMix(const KeyingPlan& plan, const BandConditions& conditions);
  BandMix(const BandMix&) = delete;
  BandMix& operator=(const BandMix&) = delete;

  // Keys `plan`'s text (with its gaps) in place of the one given at
  // construction, before any block is rendered; `plan` has the same tones
  // and timing as that one.
  void keyText(const KeyingPlan& plan);

  // Writes the next block into `out` (kBlock samples); returns how many
  // samples of the exercise it holds, 0 once it has ended.
  int render(std::int16_t* out);
  // The factor all signals were turned down by (1 when they fit).
  float headroom() const { return headroom_; }

 private:
  static constexpr int kStretches = kBlock / kLevelStretch;

  std::optional<HandTiming> hand_;
  KeyingTrack wanted_;
  Envelope wantedEnvelope_;
  ToneBlock wantedTone_;
  float amplitude_;
  std::optional<Fading> fading_;
  std::optional<Interferer> interferer_;
  std::optional<Envelope> interfererEnvelope_;
  std::optional<ToneBlock> interfererTone_;
  float interfererAmplitude_ = 0;
  std::optional<BandNoise> noise_;
  SoftLimiter limiter_;
  float headroom_ = 1;
  std::int64_t first_ = 0;  // the next block's first sample
  float wantedEnv_[kBlock];
  float otherEnv_[kBlock];
  float noiseScratch_[kBlock];
  float levelFrom_[kStretches];  // the wanted tone's level along each stretch of the block
  float levelStep_[kStretches];
};

// The keying of one exercise under band conditions, begun before its text is
// known: the mix (the noise table above all) is built on the writing thread
// while the caller gets the file ready.
class BandKeying {
 public:
  // `tones`: the exercise's tones and timing; its text is not used.
  BandKeying(const KeyingPlan& tones, const BandConditions& conditions);

  // Whether `plan` has the tones and timing this keying was begun with.
  bool suits(const KeyingPlan& plan) const;
  // Keys the plan's text into the sink, each chunk handed out on the writing
  // thread while the next is mixed (with the groups' ends, when the sink
  // wants them); returns the body's length in bytes. Once only.
  std::int64_t key(SampleSink& sink, const KeyingPlan& plan);
  // The same into the open file at its position. Failed writes are noted in
  // `errors` and do not stop the keying.
  std::int64_t key(FileApi& api, FileHandle handle, const KeyingPlan& plan, FirstError& errors);

 private:
  // Hands a chunk to the sink, with the groups that end in it.
  void handOut(const std::int16_t* samples, std::size_t count);

  const BandConditions& conditions_;
  KeyingPlan tones_;
  std::optional<BandMix> mix_;
  SampleSink* sink_ = nullptr;
  std::vector<GroupMark> ends_;
  std::size_t nextEnd_ = 0;
  std::int64_t handed_ = 0;  // samples
  OverlappedWriter writer_;  // last: its thread ends before the rest goes
};

// Keys the plan's text under the conditions into the open file at its
// position (a BandKeying begun and used at once), or into a sink.
std::int64_t keyUnderConditions(FileApi& api, FileHandle handle, const KeyingPlan& plan,
                                const BandConditions& conditions, FirstError& errors);
std::int64_t keyUnderConditions(SampleSink& sink, const KeyingPlan& plan,
                                const BandConditions& conditions);

// The body's length in bytes that keyUnderConditions will write for the same
// plan and conditions (the hand's lengths drawn alike), when it fits one WAV
// file; empty when it does not.
std::optional<std::uint32_t> bodyUnderConditions(const KeyingPlan& plan,
                                                 const BandConditions& conditions);

// The body keyer of exercises under band conditions (which must outlive it):
// the keying of each is begun before its file is opened.
class ConditionsKeyer final : public BodyKeyer {
 public:
  explicit ConditionsKeyer(const BandConditions& conditions) : conditions_(conditions) {}

  void begin(const KeyingPlan& tones) override;
  std::optional<std::uint32_t> size(const KeyingPlan& plan) const override;
  std::int64_t key(SampleSink& sink, const KeyingPlan& plan) override;

 private:
  const BandConditions& conditions_;
  std::optional<BandKeying> begun_;
};

// Has the generator key its exercises under the conditions (which must
// outlive it) when any is on.
void keyUnderConditions(Generator& generator, const BandConditions& conditions);

}  // namespace tikora
