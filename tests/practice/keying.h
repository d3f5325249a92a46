#pragma once

// Key timings of a text as the engine keys it: one unit of 5.25 / cpm
// seconds (as the engine rounds it to samples), a dot one unit, a dash
// three, one unit between elements, three after a character, seven after a
// word; with a seeded jitter and a slow drift of the speed, as a hand sends.

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "morse.h"
#include "timing.h"

namespace tikora::test {

struct KeyEdge {
  double ms;
  bool down;
};

struct HandStyle {
  double jitter = 0;  // each length times a factor drawn within 1 ± jitter
  double drift = 0;   // the unit grows by this fraction from start to end
  std::uint32_t seed = 1;
  double characterGap = 3;  // units after a character
  double wordGap = 7;       // units after a word
  int longDash = -1;        // this dash (counted from 0) lasts longDashUnits
  double longDashUnits = 3;
};

// The engine's unit at `cpm`, in milliseconds.
inline double engineUnitMs(double cpm) {
  const std::int32_t rate = 44100;
  return 1000.0 * calcolaTempi(cpm, 750, 5, rate).punto / rate;
}

// Words per minute (PARIS) as characters per minute of the program's unit.
inline double cpmOfWpm(double wpm) { return wpm * kUnitSecondsAtOneCpm / 1.2; }

inline std::vector<KeyEdge> keyingOf(std::string_view text, double unitMs, HandStyle hand = {}) {
  std::mt19937 random(hand.seed);
  std::uniform_real_distribution<double> spread(-hand.jitter, hand.jitter);
  std::vector<KeyEdge> edges;
  double now = 0;
  std::size_t at = 0;
  int dashes = 0;
  const auto span = [&](double units) {
    const double drift =
        1 + hand.drift * static_cast<double>(at) / static_cast<double>(text.size());
    now += units * unitMs * drift * (1 + spread(random));
  };
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c == ' ') {
      span(hand.wordGap - hand.characterGap);
      continue;
    }
    const std::string_view code = morse(c);
    for (std::size_t i = 0; i < code.size(); ++i) {
      if (i > 0) span(1);
      edges.push_back({now, true});
      if (code[i] == '.') {
        span(1);
      } else {
        span(dashes++ == hand.longDash ? hand.longDashUnits : 3);
      }
      edges.push_back({now, false});
    }
    span(hand.characterGap);
  }
  return edges;
}

// Five-character groups of letters and digits, seeded.
inline std::string randomGroups(int groups, std::uint32_t seed) {
  static constexpr std::string_view kAll = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::mt19937 random(seed);
  std::uniform_int_distribution<std::size_t> pick(0, kAll.size() - 1);
  std::string text;
  for (int g = 0; g < groups; ++g) {
    if (g > 0) text.push_back(' ');
    for (int i = 0; i < 5; ++i) text.push_back(kAll[pick(random)]);
  }
  return text;
}

}  // namespace tikora::test
