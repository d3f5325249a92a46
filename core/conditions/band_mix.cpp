/*
 * Keys an exercise's text under band conditions, block by block, and writes the samples out chunk
 * by chunk. BandMix renders one block at a time: the wanted keying track shaped by its envelope
 * and fading, an optional second station, and band noise, mixed through a soft limiter. BandKeying
 * drives a BandMix through a chunk writer, whose start callback builds the mix, and splits each
 * handed chunk at precomputed group ends for the sink. ConditionsKeyer plugs this into a Generator
 * as its body keyer, reusing a keying begun ahead when the plan's tones match.
 */
#include "band_mix.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <span>

#include "block_mix.h"
#include "file_body.h"
#include "generator.h"
#include "wav_header.h"
#include "wav_size.h"

namespace tikora {
namespace {

// Chunks of 512 KiB: of the sizes from 64 KiB to 2 MiB, the one that took the
// least time in all.
constexpr std::size_t kChunkSamples = std::size_t{BandMix::kBlock} * 256;

// Converts decibels to an amplitude ratio: -10 dB gives about 0.316, +6 dB about 2.
double decibels(double db) { return std::pow(10.0, db / 20); }

// The plan's tones and timing, without its text and the gaps drawn from it.
KeyingPlan tonesOf(KeyingPlan plan) {
  // Dropping the text and gaps leaves only what suits compares; keyText supplies the text later.
  plan.text = {};
  plan.gaps.reset();
  return plan;
}

}  // namespace

BandMix::BandMix(const KeyingPlan& plan, const BandConditions& c)
    : hand_(c.handPercent
                ? std::optional<HandTiming>(std::in_place, *c.handPercent, plan.rate, c.seed)
                : std::nullopt),
      wanted_(plan.unitSamples, plan.spacing(), hand_ ? &*hand_ : nullptr),
      wantedEnvelope_(wanted_, plan.rampSamples),
      wantedTone_(plan.omega, kBlock),
      amplitude_(static_cast<float>(plan.amplitude)),
      limiter_(SoftLimiter::kneeFor(plan.amplitude)) {
  keyText(plan);
  // omega is in radians per sample, so 2π·750/44100 returns 750 Hz.
  const double toneHz = plan.omega * plan.rate / (2 * std::numbers::pi);
  if (c.fading) fading_.emplace(*c.fading, plan.rate, c.seed);
  double peak = plan.amplitude;
  // peak adds up the worst-case amplitudes of every part: the wanted tone, the second station, and
  // three standard deviations of the noise.
  if (c.interference) {
    interferer_.emplace(*c.interference, plan.rate, c.seed);
    interfererEnvelope_.emplace(*interferer_, interferer_->rampSamples());
    const double hz = toneHz + c.interference->offsetHz;
    interfererTone_.emplace(2 * std::numbers::pi * hz / plan.rate, kBlock);
    interfererAmplitude_ = static_cast<float>(plan.amplitude * decibels(c.interference->levelDb));
    peak += interfererAmplitude_;
  }
  double noisePower = 0;
  if (c.snrDb) {
    // The keyed tone's power is half its peak squared.
    const double tonePower = plan.amplitude * plan.amplitude / 2;
    const double share = BandNoise::bandShare(toneHz, plan.rate);
    // Tone power over 10^(snr/10), divided by the share: amplitude 10000 at 10 dB gives 5e6, which
    // a share of 0.05 raises to 1e8; a zero share leaves no noise.
    if (share > 0) noisePower = tonePower / std::pow(10.0, *c.snrDb / 10) / share;
    peak += 3 * std::sqrt(noisePower);
  }
  const float knee = SoftLimiter::kneeFor(plan.amplitude);
  // When the summed peak would pass the limiter's knee, every part is scaled by knee/peak, and the
  // noise power by its square, so the ratios between the parts, and thus the SNR, stay as set.
  if (peak > knee) {
    headroom_ = static_cast<float>(knee / peak);
    amplitude_ *= headroom_;
    interfererAmplitude_ *= headroom_;
    noisePower *= static_cast<double>(headroom_) * headroom_;
  }
  // The noise is built only now, so it receives the power scaled by the headroom.
  if (c.snrDb) noise_.emplace(toneHz, plan.rate, noisePower, c.seed, limiter_);
}

void BandMix::keyText(const KeyingPlan& plan) {
  wanted_.setGaps(plan.spacing());
  wanted_.setText(std::string(plan.text));
}

int BandMix::render(std::int16_t* out) {
  // The wanted envelope decides the block's length; fewer than kBlock samples is what key reads as
  // the end of the text.
  const Envelope::Filled wanted = wantedEnvelope_.fill(wantedEnv_, kBlock);
  const int n = wanted.samples;
  if (n == 0) return 0;
  BlockSignals parts;
  ToneShare wantedShare{};
  if (wanted.shape != Envelope::Shape::Silent) {
    // The fading taken as straight along each stretch of the block.
    for (int at = 0, j = 0; at < n; at += kLevelStretch, ++j) {
      const int m = std::min(kLevelStretch, n - at);
      const Fading::Stretch level =
          fading_ ? fading_->stretch(first_ + at, m) : Fading::Stretch{1, 0};
      levelFrom_[j] = amplitude_ * level.from;
      levelStep_[j] = amplitude_ * level.step;
    }
    wantedShare =
        wantedTone_.share(1, wanted.shape == Envelope::Shape::Shaped ? wantedEnv_ : nullptr);
    wantedShare.from = levelFrom_;
    wantedShare.step = levelStep_;
    parts.wanted = &wantedShare;
  }
  ToneShare otherShare{};
  if (interferer_) {
    // The second station is filled for the same n samples as the wanted signal, so both stay
    // aligned.
    const Envelope::Filled other = interfererEnvelope_->fill(otherEnv_, n);
    if (other.shape != Envelope::Shape::Silent) {
      otherShare = interfererTone_->share(
          interfererAmplitude_, other.shape == Envelope::Shape::Shaped ? otherEnv_ : nullptr);
      parts.other = &otherShare;
    }
  }
  // The sample count and the tones' phases advance only after both shares of this block have been
  // taken.
  first_ += n;
  wantedTone_.advance();
  if (interferer_) interfererTone_->advance();
  if (noise_) {
    const BandNoise::Block noise = noise_->next(n, noiseScratch_);
    parts.noise = noise.values;
    // The noise alone is in the table through the limiter already.
    if (!parts.wanted && !parts.other && noise.samples) {
      std::copy_n(noise.samples, n, out);
      return n;
    }
  }
  // Every part present is summed and passed through the limiter into the output.
  mixToSamples(parts, limiter_, out, n);
  return n;
}

BandKeying::BandKeying(const KeyingPlan& tones, const BandConditions& conditions)
    : conditions_(conditions),
      tones_(tonesOf(tones)),
      writer_(
          kChunkSamples + BandMix::kBlock,  // with room for the block that passes its end
          [this](const std::int16_t* samples, std::size_t count) { handOut(samples, count); },
          // Both threads only read tones_ from here on.
          [this, &conditions] { mix_.emplace(tones_, conditions); }) {}

// A keying built ahead can be reused only if every tone and timing value matches; the text may
// differ.
bool BandKeying::suits(const KeyingPlan& plan) const {
  return plan.omega == tones_.omega && plan.rate == tones_.rate &&
         plan.unitSamples == tones_.unitSamples && plan.rampSamples == tones_.rampSamples &&
         plan.amplitude == tones_.amplitude;
}

// Splits the chunk at each group end that falls in it: with handed_ 1000, count 500 and ends at
// 1200 and 1400, it passes samples 0-200, a group end, 200-400, a group end, then 400-500.
void BandKeying::handOut(const std::int16_t* samples, std::size_t count) {
  const auto last = handed_ + static_cast<std::int64_t>(count);
  std::size_t done = 0;
  for (; nextEnd_ < ends_.size() && ends_[nextEnd_].at <= last; ++nextEnd_) {
    const auto at = static_cast<std::size_t>(ends_[nextEnd_].at - handed_);
    if (at > done) sink_->samples({samples + done, at - done});
    done = std::max(done, at);
    sink_->groupEnd(ends_[nextEnd_].group);
  }
  if (count > done) sink_->samples({samples + done, count - done});
  handed_ = last;
}

std::int64_t BandKeying::key(FileApi& api, FileHandle handle, const KeyingPlan& plan,
                             FirstError& errors) {
  FileBody body(api, handle, errors);
  return key(body, plan);
}

std::int64_t BandKeying::key(SampleSink& sink, const KeyingPlan& plan) {
  sink_ = &sink;
  // Group ends are worked out only for a sink that wants them, with a HandTiming built from the
  // same percent, rate and seed as the mix's.
  if (sink.wantsGroupEnds()) {
    std::optional<HandTiming> hand;
    if (conditions_.handPercent)
      hand.emplace(*conditions_.handPercent, plan.rate, conditions_.seed);
    ends_ = groupEnds(plan.text, plan.unitSamples, plan.spacing(), hand ? &*hand : nullptr);
  }
  // The body follows the header, so the first chunk is shorter by it: every
  // later one then starts a whole number of chunks into the file, and the
  // system's cache takes it in large pages, which it fills and writes out
  // faster than the small pages that a chunk across their bounds gets.
  std::size_t wanted = kChunkSamples - kHeaderBytes / sizeof(std::int16_t);
  std::int16_t past[BandMix::kBlock];  // what the last block put past its chunk's end
  std::size_t pastCount = 0;
  for (bool more = true, first = true;; first = false) {
    // The first chunk waits for the mix to be built.
    const std::span<std::int16_t> chunk = writer_.chunk();
    if (first) mix_->keyText(plan);
    // What the last block wrote past the previous chunk's end goes first.
    std::copy_n(past, pastCount, chunk.data());
    std::size_t filled = pastCount;
    while (more && filled < wanted) {
      const int n = mix_->render(chunk.data() + filled);
      filled += static_cast<std::size_t>(n);
      // A block shorter than kBlock means the text has ended.
      more = n == BandMix::kBlock;
    }
    // Only `wanted` samples are handed over; the overshoot of up to one block is kept in `past`
    // for the next chunk.
    const std::size_t count = std::min(filled, wanted);
    pastCount = filled - count;
    std::copy_n(chunk.data() + count, pastCount, past);
    // A chunk left empty means everything has been handed over already.
    if (count == 0) break;
    writer_.handOver(count);
    if (!more && pastCount == 0) break;
    wanted = kChunkSamples;
  }
  writer_.finish();
  // Group ends beyond the last sample handed are still reported, after the writer has finished.
  for (; nextEnd_ < ends_.size(); ++nextEnd_) sink.groupEnd(ends_[nextEnd_].group);
  // Bytes keyed, counted from the samples handed out.
  return handed_ * kBytesPerSample;
}

std::int64_t keyUnderConditions(FileApi& api, FileHandle handle, const KeyingPlan& plan,
                                const BandConditions& conditions, FirstError& errors) {
  return BandKeying(plan, conditions).key(api, handle, plan, errors);
}

std::int64_t keyUnderConditions(SampleSink& sink, const KeyingPlan& plan,
                                const BandConditions& conditions) {
  return BandKeying(plan, conditions).key(sink, plan);
}

// Gives the body's size from the keying track's timing alone, without rendering any sound.
std::optional<std::uint32_t> bodyUnderConditions(const KeyingPlan& plan,
                                                 const BandConditions& conditions) {
  std::optional<HandTiming> hand;
  if (conditions.handPercent) hand.emplace(*conditions.handPercent, plan.rate, conditions.seed);
  KeyingTrack track(plan.unitSamples, plan.spacing(), hand ? &*hand : nullptr);
  track.setText(std::string(plan.text));
  return fittingBody(track, kBytesPerSample);
}

// Builds a keying ahead of the plan's text, first destroying any earlier one.
void ConditionsKeyer::begin(const KeyingPlan& tones) {
  begun_.reset();
  begun_.emplace(tones, conditions_);
}

std::optional<std::uint32_t> ConditionsKeyer::size(const KeyingPlan& plan) const {
  return bodyUnderConditions(plan, conditions_);
}

std::int64_t ConditionsKeyer::key(SampleSink& sink, const KeyingPlan& plan) {
  // The keying begun ahead is used only when its tones suit the plan; otherwise a new one is built
  // now.
  if (!begun_ || !begun_->suits(plan)) begun_.emplace(plan, conditions_);
  const std::int64_t keyed = begun_->key(sink, plan);
  // A keying serves one exercise, so the next one needs a new begin or is built in key.
  begun_.reset();
  return keyed;
}

void keyUnderConditions(Generator& generator, const BandConditions& conditions) {
  // With no conditions on, the generator keeps its own keyer.
  if (conditions.any()) generator.setBodyKeyer(std::make_shared<ConditionsKeyer>(conditions));
}

}  // namespace tikora
