#include "spoken_answers.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "shared_library.h"
#include "spoken_text.h"

namespace tikora {
namespace {

constexpr std::int64_t kHeaderBytes = 44;
constexpr int kWordsPerMinute = 140;
constexpr std::int64_t kGroupGapUnits = 7;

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
  if (wav && collecting) collecting->insert(collecting->end(), wav, wav + count);
  return 0;
}

// `in` at `from` Hz as `to` Hz, by linear interpolation.
std::vector<double> resampled(const std::vector<std::int16_t>& in, int from, int to) {
  std::vector<double> out;
  if (in.empty()) return out;
  const auto count = static_cast<std::size_t>(std::floor(double(in.size()) * to / from));
  out.reserve(count);
  for (std::size_t k = 0; k < count; ++k) {
    const double at = double(k) * from / to;
    const auto i = static_cast<std::size_t>(at);
    const double next = i + 1 < in.size() ? in[i + 1] : in[i];
    out.push_back(in[i] + (next - in[i]) * (at - double(i)));
  }
  return out;
}

}  // namespace

std::vector<std::int16_t> speak(const std::string& text, const SpeakPlan& plan) {
  const Espeak* speech = espeak();
  if (!speech || speech->setVoice(plan.voice.c_str()) != EE_OK) return {};
  speech->setCallback(collect);
  speech->setParameter(espeakRATE, kWordsPerMinute, 0);
  std::vector<std::int16_t> raw;
  collecting = &raw;
  const std::string spoken = spokenAnswer(text, plan.voice);
  const espeak_ERROR error = speech->synth(spoken.c_str(), spoken.size() + 1, 0, POS_CHARACTER, 0,
                                           espeakCHARS_UTF8, nullptr, nullptr);
  collecting = nullptr;
  if (error != EE_OK || raw.empty()) return {};
  const std::vector<double> voice = resampled(raw, speech->rate, plan.rate);
  double loudest = 1;
  for (double v : voice) loudest = std::max(loudest, std::abs(v));
  std::vector<std::int16_t> out;
  out.reserve(voice.size());
  for (double v : voice)
    out.push_back(static_cast<std::int16_t>(std::lround(v * plan.peak / loudest)));
  return out;
}

SpokenAnswers::SpokenAnswers(FileApi& inner, SpeakPlan plan)
    : inner_(inner), plan_(std::move(plan)) {}

FileHandle SpokenAnswers::create(const std::string& name) {
  position_ = dataBytes_ = silence_ = 0;
  finished_ = false;
  carry_ = -1;
  out_.clear();
  nextChar_ = spokenUpTo_ = 0;
  groupsSinceSpeech_ = 0;
  spoke_ = true;
  return inner_.create(name);
}

bool SpokenAnswers::put(FileHandle handle, const std::vector<std::int16_t>& block) {
  if (block.empty()) return true;
  std::vector<unsigned char> bytes;
  bytes.reserve(2 * block.size());
  for (std::int16_t v : block) {
    const auto u = static_cast<std::uint16_t>(v);
    bytes.push_back(static_cast<unsigned char>(u & 0xFF));
    bytes.push_back(static_cast<unsigned char>(u >> 8));
  }
  dataBytes_ += static_cast<std::int64_t>(bytes.size());
  return inner_.write(handle, bytes.data(), bytes.size());
}

bool SpokenAnswers::flush(FileHandle handle) {
  const bool ok = put(handle, out_);
  out_.clear();
  return ok;
}

bool SpokenAnswers::zeros(FileHandle handle, std::int64_t count) {
  return put(handle,
             std::vector<std::int16_t>(static_cast<std::size_t>(std::max<std::int64_t>(count, 0))));
}

bool SpokenAnswers::endSilence(FileHandle handle, bool last) {
  const std::int64_t run = silence_;
  silence_ = 0;
  if (!zeros(handle, run)) return false;
  if ((run >= 2 * plan_.unit || last) && nextChar_ < text_.size() && text_[nextChar_] != ' ')
    ++nextChar_;
  bool groupEnd = false;
  if (nextChar_ < text_.size() && text_[nextChar_] == ' ') {
    ++nextChar_;
    ++groupsSinceSpeech_;
    groupEnd = true;
  }
  const bool due = (groupEnd && plan_.every > 0 && groupsSinceSpeech_ >= plan_.every) ||
                   (last && spokenUpTo_ < nextChar_);
  if (!due) return true;
  const std::vector<std::int16_t> voice =
      speak(text_.substr(spokenUpTo_, nextChar_ - spokenUpTo_), plan_);
  spokenUpTo_ = nextChar_;
  groupsSinceSpeech_ = 0;
  if (voice.empty()) spoke_ = false;
  const std::int64_t gap = kGroupGapUnits * plan_.unit;
  return zeros(handle, gap - run) && put(handle, voice) && zeros(handle, std::max(run, gap));
}

bool SpokenAnswers::samples(FileHandle handle, const unsigned char* bytes, std::size_t size) {
  for (std::size_t k = 0; k < size; ++k) {
    if (carry_ < 0) {
      carry_ = bytes[k];
      continue;
    }
    const auto v = static_cast<std::int16_t>(static_cast<std::uint16_t>(carry_ | bytes[k] << 8));
    carry_ = -1;
    if (v == 0) {
      ++silence_;
      continue;
    }
    if (silence_ > 0 && !(flush(handle) && endSilence(handle, false))) return false;
    out_.push_back(v);
  }
  return flush(handle);
}

bool SpokenAnswers::write(FileHandle handle, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  const std::int64_t start = position_;
  position_ += static_cast<std::int64_t>(size);
  if (start >= kHeaderBytes) return samples(handle, bytes, size);
  if (!finished_) return inner_.write(handle, data, size);
  // The header's lengths, for the stream with its speech.
  const auto value = static_cast<std::uint32_t>(start == 4 ? 36 + dataBytes_ : dataBytes_);
  const unsigned char le[4] = {
      static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
      static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
  return inner_.write(handle, le, sizeof le);
}

bool SpokenAnswers::writePieces(FileHandle handle, std::span<const Piece> pieces) {
  for (const Piece& piece : pieces)
    if (!write(handle, piece.data, piece.size)) return false;
  return true;
}

bool SpokenAnswers::seekFromStart(FileHandle handle, std::int64_t offset) {
  if (!finished_ && position_ > kHeaderBytes) {
    finished_ = true;
    if (!(flush(handle) && endSilence(handle, true))) return false;
  }
  position_ = offset;
  return inner_.seekFromStart(handle, offset);
}

}  // namespace tikora
