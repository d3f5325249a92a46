/*
 * The second station's text is built word by word from the interference stream and keyed by a
 * track with standard gaps. next alternates between a random silence and the segments of one over.
 * The unit follows from the settings' speed, and the ramp is never more than half of it.
 */
#include "interferer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "timing.h"

namespace tikora {
namespace {

constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::array<std::string_view, 14> kWords = {"CQ", "DE",  "K",  "TU",  "599", "5NN", "R",
                                                     "UR", "RST", "73", "QTH", "OP",  "BK",  "QSL"};

std::int64_t unitOf(double cpm, std::int32_t rate) {
  // The unit is at least 2 samples, so half a unit is never 0.
  return std::max<std::int64_t>(
      2, static_cast<std::int64_t>(std::floor(kUnitSecondsAtOneCpm / cpm * rate)));
}

}  // namespace

Interferer::Interferer(const InterferenceSettings& settings, std::int32_t rate, std::uint64_t seed)
    : rate_(rate),
      unit_(unitOf(settings.cpm, rate)),
      // 5 ms, or half a dot when that is shorter.
      ramp_(static_cast<std::int32_t>(std::min<std::int64_t>(rate / 200, unit_ / 2))),
      random_(seed, ConditionRandom::Stream::Interference),
      track_(unit_, standardGaps(unit_)) {}

std::string Interferer::word() {
  std::string w;
  // Each kind of word is about one in three.
  const std::uint32_t kind = random_.below(3);
  if (kind == 0) {  // a call: one or two letters, a digit, one to three letters
    for (std::uint32_t k = 0, n = 1 + random_.below(2); k < n; ++k)
      w += kLetters[random_.below(kLetters.size())];
    w += static_cast<char>('0' + random_.below(10));
    for (std::uint32_t k = 0, n = 1 + random_.below(3); k < n; ++k)
      w += kLetters[random_.below(kLetters.size())];
  } else if (kind == 1) {
    w = kWords[random_.below(kWords.size())];
  } else {  // a group of letters and digits
    for (std::uint32_t k = 0, n = 2 + random_.below(4); k < n; ++k)
      w += kCharacters[random_.below(kCharacters.size())];
  }
  // Every word ends in a space, so the track keys a gap after a group after each word, the over's
  // last included.
  return w + ' ';
}

std::string Interferer::over() {
  std::string text;
  // Two to seven words.
  for (std::uint32_t k = 0, n = 2 + random_.below(6); k < n; ++k) text += word();
  return text;
}

bool Interferer::next(Segment& segment) {
  // The first call finds waiting_ set and gives the silence first. When the track runs out,
  // waiting_ is set and the call below gives the next silence and loads the next over, so the
  // recursion is only one deep.
  if (!waiting_ && track_.next(segment)) return true;
  if (waiting_) {
    waiting_ = false;
    track_.setText(over());
    // Half a second to five seconds of silence before the over.
    segment = {false, static_cast<std::int64_t>(random_.between(0.5, 5) * rate_)};
    return true;
  }
  waiting_ = true;
  return next(segment);
}

}  // namespace tikora
