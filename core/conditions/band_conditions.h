#pragma once

#include <cstdint>
#include <optional>

namespace tikora {

// Slow fading (QSB): the wanted tone's level swings smoothly between its set
// level and `depthDb` below it; a whole swing, down and up again, lasts
// `periodSeconds` on average, each half a random length around half of it.
struct FadingSettings {
  double depthDb = 0;
  double periodSeconds = 10;
  bool operator==(const FadingSettings&) const = default;
};

// A second station (QRM) at `offsetHz` from the wanted tone, at `levelDb`
// relative to the wanted tone's set level, sending its own random text at
// `cpm` characters per minute in overs that start and stop at random.
struct InterferenceSettings {
  double offsetHz = 0;
  double levelDb = 0;
  double cpm = 35;
  bool operator==(const InterferenceSettings&) const = default;
};

// The band conditions of an exercise, each one off unless given. With none,
// the exercise is keyed from the prebuilt elements as always.
struct BandConditions {
  // Keyed tone power (at its set level) against the noise power in a 500 Hz
  // band centred on the tone, in dB.
  std::optional<double> snrDb;
  std::optional<FadingSettings> fading;
  std::optional<InterferenceSettings> interference;
  // Every element and space of the wanted signal varies by up to this many
  // per cent of its length, and the speed drifts slowly by up to half of it.
  std::optional<double> handPercent;
  // Seed of the conditions' own random streams (never the groups' stream).
  std::uint64_t seed = 0;

  bool any() const { return snrDb || fading || interference || handPercent; }
  bool operator==(const BandConditions&) const = default;
};

}  // namespace tikora
