#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "audio_file.h"

namespace tikora {

// What the command line of tikora-gen asks for.
struct GenOptions {
  std::string cpm = "35";
  std::string groups = "48";
  std::string freq = "750";
  std::string shp = "5";
  std::int32_t rate = 11025;
  double amp = 20000;
  std::optional<std::uint64_t> seed;
  std::optional<std::string> text;  // normalised: "WORD WORD "
  // Lesson options, as given; checked by readLesson.
  std::optional<std::string> koch;
  std::optional<std::string> chars;
  std::optional<std::string> effectiveCpm;
  // Band conditions, as given; checked by readConditions.
  std::optional<std::string> band;
  std::optional<std::string> snr;
  std::optional<std::string> qsb;
  std::optional<std::string> qrm;
  std::optional<std::string> hand;
  std::string out = kAudioFile;
  bool help = false;
};

struct ParseResult {
  std::optional<GenOptions> options;  // empty on a malformed command line
  std::string error;                  // what was wrong with it
};

ParseResult parseGenOptions(const std::vector<std::string>& args);

// Turns a user's text into words of capitals and digits, each followed by one
// space; empty when it holds any other character or no word at all.
std::optional<std::string> normaliseText(const std::string& text);

extern const char* const kGenUsage;

}  // namespace tikora
