#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "answer_key.h"
#include "exercise_recipe.h"
#include "generator.h"
#include "sndfile_export.h"
#include "spoken_text.h"
#include "voice_check.h"

namespace tikora {

// One exercise to export with its answer key: where the two files are
// written, the names the key gives them, and how the sound is made.
struct ExportJob {
  std::string audioPath;
  std::string audioName;  // as the key names the exercise (its final name)
  std::string keyPath;
  std::string keyName;
  std::optional<ExportFormat> format;  // empty: WAV
  double quality = 0.3;                // 0 the smallest to 1 the best (lossy formats)
  SpeakChoice speech;
  std::int32_t rate = 11025;  // of the exercise; Opus needs kOpusRate
  double amplitude = 20000;
  std::uint64_t seed = 0;  // of the random draw
  ExerciseDescription description;
};

// Why an export stopped: the engine refused or could not write the sound,
// the voice could not speak, or the answer key could not be written.
enum class ExportProblem { None, Generate, Voice, Key };

struct ExportOutcome {
  ExportProblem problem = ExportProblem::None;
  GenerateOutcome generate;  // the engine's outcome
  std::int32_t code = 0;     // the system's error number of a failed file operation
  std::string sent;          // the keyed text, written (signs.h), when done
  VoiceCheck voice;          // why the voice cannot speak, for ExportProblem::Voice
  bool ok() const { return problem == ExportProblem::None; }
};

// The rate an exercise is made at for `format`: Opus's own, twice `rate` for an
// MP3 below the MPEG 1 and 2 rates, else `rate`.
std::int32_t exportRate(std::optional<ExportFormat> format, std::int32_t rate);

// Writes the exercise of `recipe` into `job.audioPath` (streaming, through
// libsndfile for the compressed formats, with spoken answers when asked)
// and its answer key into `job.keyPath`. A voice is tried before any file
// is opened. Nothing of it is left when it fails.
ExportOutcome exportExercise(const ExportJob& job, const ExerciseRecipe& recipe);

}  // namespace tikora
