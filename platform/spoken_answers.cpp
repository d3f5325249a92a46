/*
 * Speaks answer groups into an exercise. speak() runs espeak-ng synchronously; the library is
 * loaded and started once by espeak(). The samples arrive through collect into the vector that the
 * file-wide pointer collecting names, then are resampled to the exercise's rate and scaled to the
 * tone's peak. SpokenAnswers stands in front of another sink: groupEnd records groups and marks
 * speech due after plan.every of them. samples then inserts the speech before the next nonzero
 * sample, and end speaks whatever groups remain. zeros_ tracks the silence already passed on, so
 * the gaps around the speech can be made up to seven units.
 */
#include "spoken_answers.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "shared_library.h"
#include "spoken_text.h"

namespace tikora {
namespace {

constexpr int kWordsPerMinute = 140;
constexpr std::int64_t kGroupGapUnits = 7;

// Non-null only while synth runs in speak, so samples arriving at any other time are dropped.
std::vector<std::int16_t>* collecting = nullptr;

// The speech synthesiser, opened on the first spoken answer.
struct Espeak {
  decltype(&espeak_SetVoiceByName) setVoice = nullptr;
  decltype(&espeak_SetSynthCallback) setCallback = nullptr;
  decltype(&espeak_SetParameter) setParameter = nullptr;
  decltype(&espeak_Synth) synth = nullptr;
  int rate = 0;  // the rate it speaks at
};

// The synthesiser, started, or null when it is not installed or will not start.
const Espeak* espeak() {
  // Runs once; initialize returns the synthesiser's sample rate, and a rate of 0 or less counts as
  // failure.
  static const Espeak* const api = []() -> const Espeak* {
    static const SharedLibrary library("libespeak-ng.so.1");
    static Espeak functions;
    decltype(&espeak_Initialize) initialize = nullptr;
    const bool all = library.bind(initialize, "espeak_Initialize") &&
                     library.bind(functions.setVoice, "espeak_SetVoiceByName") &&
                     library.bind(functions.setCallback, "espeak_SetSynthCallback") &&
                     library.bind(functions.setParameter, "espeak_SetParameter") &&
                     library.bind(functions.synth, "espeak_Synth");
    if (!all) return nullptr;
    // Without this option a library that finds its data missing ends the
    // program.
    functions.rate = initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    return functions.rate > 0 ? &functions : nullptr;
  }();
  return api;
}

int collect(short* wav, int count, espeak_EVENT*) {
  // A null wav, which signals the end of synthesis, adds nothing; returning 0 lets synthesis go
  // on.
  if (wav && collecting) collecting->insert(collecting->end(), wav, wav + count);
  return 0;
}

// `in` at `from` Hz as `to` Hz, by linear interpolation.
std::vector<double> resampled(const std::vector<std::int16_t>& in, int from, int to) {
  std::vector<double> out;
  if (in.empty()) return out;
  // For example, 22050 samples taken from 22050 Hz to 11025 Hz give floor(11025) = 11025.
  const auto count = static_cast<std::size_t>(std::floor(double(in.size()) * to / from));
  out.reserve(count);
  for (std::size_t k = 0; k < count; ++k) {
    const double at = double(k) * from / to;
    const auto i = static_cast<std::size_t>(at);
    // The last input sample has no successor and is paired with itself; at 2.5, between 100 and
    // 200, the result is 150.
    const double next = i + 1 < in.size() ? in[i + 1] : in[i];
    out.push_back(in[i] + (next - in[i]) * (at - double(i)));
  }
  return out;
}

}  // namespace

std::vector<std::int16_t> speak(const std::string& text, const SpeakPlan& plan) {
  const Espeak* speech = espeak();
  // The voice is set on every call, since each plan may name a different one.
  if (!speech || speech->setVoice(plan.voice.c_str()) != EE_OK) return {};
  speech->setCallback(collect);
  speech->setParameter(espeakRATE, kWordsPerMinute, 0);
  std::vector<std::int16_t> raw;
  collecting = &raw;
  const std::string spoken = spokenAnswer(text, plan.voice);
  // The length counts the terminator as well.
  const espeak_ERROR error = speech->synth(spoken.c_str(), spoken.size() + 1, 0, POS_CHARACTER, 0,
                                           espeakCHARS_UTF8, nullptr, nullptr);
  collecting = nullptr;
  if (error != EE_OK || raw.empty()) return {};
  const std::vector<double> voice = resampled(raw, speech->rate, plan.rate);
  // Starting at 1 avoids dividing by zero on silent speech; a loudest sample of 10000 with a peak
  // of 20000 doubles every sample.
  double loudest = 1;
  for (double v : voice) loudest = std::max(loudest, std::abs(v));
  std::vector<std::int16_t> out;
  out.reserve(voice.size());
  for (double v : voice)
    out.push_back(static_cast<std::int16_t>(std::lround(v * plan.peak / loudest)));
  return out;
}

SpokenAnswers::SpokenAnswers(SampleSink& inner, SpeakPlan plan)
    : inner_(inner), plan_(std::move(plan)) {}

SinkStart SpokenAnswers::begin(std::int32_t rate, std::optional<std::int64_t>) {
  // Everything is reset so that a sink begun again starts afresh.
  heard_.clear();
  groups_ = 0;
  due_ = false;
  zeros_ = 0;
  spoke_ = true;
  // The speech makes the exercise longer by what cannot be told before.
  return inner_.begin(rate, std::nullopt);
}

void SpokenAnswers::count(Samples run) {
  const auto last = std::find_if(run.rbegin(), run.rend(), [](std::int16_t v) { return v != 0; });
  const auto trailing = static_cast<std::int64_t>(last - run.rbegin());
  // An all-zero run extends the count (5 counted plus a run of three zeros gives 8); a run ending
  // 7, 0, 0 restarts it at 2.
  zeros_ = last == run.rend() ? zeros_ + trailing : trailing;
}

void SpokenAnswers::pass(Samples run) {
  if (run.empty()) return;
  inner_.samples(run);
  count(run);
}

void SpokenAnswers::samples(std::span<const Samples> pieces) {
  // With no speech due, pieces pass straight through, and only the trailing zeros are counted.
  if (!due_) {
    inner_.samples(pieces);
    for (const Samples& piece : pieces) count(piece);
    return;
  }
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    const Samples piece = pieces[k];
    const auto tone =
        std::find_if(piece.begin(), piece.end(), [](std::int16_t v) { return v != 0; });
    // A silent piece is passed on and the speech stays due, since the silence has not ended yet.
    if (tone == piece.end()) {
      pass(piece);
      continue;
    }
    const auto at = static_cast<std::size_t>(tone - piece.begin());
    pass(piece.first(at));
    speakNow();
    pass(piece.subspan(at));
    // Speaking cleared due_, so the recursive call handles the remaining pieces on the
    // pass-through path.
    samples(pieces.subspan(k + 1));
    return;
  }
}

void SpokenAnswers::groupEnd(std::string_view group) {
  inner_.groupEnd(group);
  heard_.append(group).append(1, ' ');
  ++groups_;
  // With every at 0, speech is never due here and is left to end().
  if (plan_.every > 0 && groups_ >= plan_.every) due_ = true;
}

void SpokenAnswers::speakNow() {
  due_ = false;
  const std::vector<std::int16_t> voice = speak(heard_, plan_);
  heard_.clear();
  groups_ = 0;
  if (voice.empty()) spoke_ = false;
  const std::int64_t gap = kGroupGapUnits * plan_.unit;
  const std::int64_t run = zeros_;
  const std::vector<std::int16_t> before(
      static_cast<std::size_t>(std::max<std::int64_t>(gap - run, 0)));
  // The silence after the speech matches the one before it, and is never shorter than the gap.
  const std::vector<std::int16_t> after(static_cast<std::size_t>(std::max(run, gap)));
  const Samples parts[] = {before, voice, after};
  inner_.samples(parts);
  // The after-silence is the last run passed on, so it becomes the trailing count.
  zeros_ = std::max(run, gap);
}

void SpokenAnswers::end() {
  // Groups left unspoken, all of them when every is 0, are spoken before the inner sink ends.
  if (groups_ > 0) speakNow();
  inner_.end();
}

}  // namespace tikora
