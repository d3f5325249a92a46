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
  std::optional<std::string> text;  // as given; keyed by readKeyedText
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
  // Export options, as given: the lossy formats' quality (checked by
  // exportQuality) and the answer key's file name.
  std::optional<std::string> quality;
  std::optional<std::string> key;
  std::optional<std::string> speak;  // spoken answers: checked by speakChoice
  std::optional<std::string> voice;
  bool help = false;
  // Material and speed options (material_options.h).
  bool extendedKoch = false;            // --koch-order extended
  bool standardFarnsworth = false;      // --farnsworth standard
  std::optional<std::string> material;  // --material, a name materialKind knows
  std::optional<std::string> textFile;  // --text-file
  std::optional<std::string> wordList;  // --word-list
};

struct ParseResult {
  std::optional<GenOptions> options;  // empty on a malformed command line
  std::string error;                  // what was wrong with it
};

// Takes an export option's value into `o`; false for a name that is no
// export option.
bool takeExportOption(const std::string& name, const std::string& value, GenOptions& o);

ParseResult parseGenOptions(const std::vector<std::string>& args);

// A user's text as keyed words (signs.h), each followed by one space. Empty
// when it holds no word, or a character without a code: `refused` then names
// it.
std::optional<std::string> normaliseText(const std::string& text, std::string& refused);

extern const char* const kGenUsage;

// tikora-gen's exit status when the exercise and its key were written but
// the groups could not be printed on standard output.
inline constexpr int kGroupsNotPrinted = 3;

}  // namespace tikora
