#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "audio_file.h"
#include "command_view.h"
#include "exercise_windows.h"
#include "file_api.h"
#include "first_error.h"
#include "keyer.h"
#include "modulo1.h"
#include "outcome.h"
#include "random_source.h"
#include "sample_sink.h"
#include "wav_header.h"
#include "wav_sink.h"
#include "waveforms.h"
#include "window_view.h"

namespace tikora {

// The four values of an exercise, as numbers.
struct ExerciseRequest {
  double cpm = 0;          // speed in characters per minute, 20 to 550
  double groups = 0;       // number of groups (its whole part), 1 to 100
  double frequencyHz = 0;  // tone frequency, 50 to 2000
  double riseFallMs = 0;   // rise and fall of every element; at most half a dot
};

// Why a generation stopped: a value out of range (in the order they are
// checked), or the audio file (its creation, or a later operation whose
// system error code the outcome carries).
enum class GenerateProblem {
  None,
  Speed,
  Frequency,
  Groups,
  RiseFall,
  FileCreation,
  FileWrite,
  TooLong  // the exercise does not fit one WAV file
};
// How a generation ended, and when it was done what it made.
struct GenerateOutcome : Outcome<GenerateProblem> {
  // A problem alone is an outcome, as `return {GenerateProblem::Speed};`.
  GenerateOutcome(GenerateProblem problem = GenerateProblem::None, std::int32_t code = 0)
      : Outcome<GenerateProblem>{problem, code} {}

  std::string text;             // the text keyed, as drawn
  std::uint32_t bodyBytes = 0;  // the body's length in bytes, as keyed
};

// Keys an exercise's text into the output in place of the prebuilt elements
// (under band conditions, say). The size it counts before keying and the
// bytes it keys must agree.
class BodyKeyer {
 public:
  virtual ~BodyKeyer() = default;

  // Told the exercise's tones and timing (not yet its text) before the file
  // is opened, so that the keyer can make ready what does not depend on the
  // text while the system empties the file of the exercise before.
  virtual void begin(const KeyingPlan& tones) = 0;
  // The body's length in bytes for `plan`, counted before keying, when it
  // fits one WAV file; a body that does not is not keyed.
  virtual std::optional<std::uint32_t> size(const KeyingPlan& plan) const = 0;
  // Hands the plan's samples, and the groups' ends, to the open output and
  // returns the body's length in bytes; failed writes stay with the output
  // and do not stop the keying.
  virtual std::int64_t key(SampleSink& sink, const KeyingPlan& plan) = 0;
};

// The status line that tells the outcome: "Stato: pronto" when it is done.
std::string statusLine(const GenerateOutcome& outcome);

// The request that the four fields' texts make, each read as a number.
ExerciseRequest requestFrom(const Fields& fields);

// The exercise engine of the main window: it owns the element buffers (made
// when first built; a body keyer does without them) and the header template
// for the whole run, and runs the generate command.
class Generator {
 public:
  Generator(Modulo1& shared, FileApi& files, RandomSource& rnd, std::string fileName = kAudioFile);

  Intestazione& intestazione() { return intestazione_; }

  // Draws the groups instead of estraiGruppi; an empty function returns to
  // estraiGruppi. A draw that makes its own text (OwnText) gets no groups
  // value: the request's groups (the groups field) are then neither checked
  // nor used.
  using GroupDraw = std::function<std::string(RandomSource& rnd, double groups)>;
  enum class GroupCount { FromField, OwnText };
  void setGroupDraw(GroupDraw draw, GroupCount count = GroupCount::FromField) {
    groupDraw_ = std::move(draw);
    groupCount_ = groupDraw_ ? count : GroupCount::FromField;
  }

  // Chooses the silences after characters and groups for the text about to
  // be keyed, from that text and the unit in samples; an empty function, or
  // no gaps from it, keeps the code's own gaps (keying_rule.h).
  using GapRule =
      std::function<std::optional<Gaps>(std::string_view text, std::int32_t unitSamples)>;
  void setGapRule(GapRule rule) { gapRule_ = std::move(rule); }

  // Keys the bodies with `keyer` in place of the prebuilt elements; none
  // keeps the prebuilt elements (which are built only then).
  void setBodyKeyer(std::shared_ptr<BodyKeyer> keyer) { bodyKeyer_ = std::move(keyer); }

  // Where the exercise goes: `sink` (which must outlive its use) in place of
  // the WAV file through the file API; null returns to the WAV file.
  void setSink(SampleSink* sink) { sink_ = sink; }

  // Checks the request's values, builds the elements, writes the exercise
  // into the audio file and hands it to the windows' player, keyboard queue
  // and groups window, when there are windows. A text too long for one WAV
  // file is told by the outcome before anything of it is written.
  GenerateOutcome generate(const ExerciseRequest& request, ExerciseWindows* windows = nullptr);

  // The same from the fields' texts, every outcome ending up as the status
  // text.
  void trx_Click(CommandView& view, ExerciseWindows& windows) { run(view, &windows); }
  void trx_Click(WindowView& view) { run(view, &view); }
  // The same without windows: only the file and the status text.
  void trx_Click(CommandView& view) { run(view, nullptr); }

 private:
  void run(CommandView& view, ExerciseWindows* windows);
  // Keys the plan's text into the open output and returns the body's
  // length in bytes.
  std::int64_t genera(SampleSink& sink, const KeyingPlan& plan);
  // What keying `text` with a unit of `unitSamples` takes, its gaps from the gap rule.
  KeyingPlan planOf(std::string_view text, std::int32_t unitSamples) const;
  // The body's length in bytes for `plan` when it fits one WAV file.
  std::optional<std::uint32_t> bodyOf(const KeyingPlan& plan) const;

  Modulo1& m_;
  FileApi& files_;
  RandomSource& rnd_;
  std::string fileName_;
  GroupDraw groupDraw_;
  GroupCount groupCount_ = GroupCount::FromField;
  GapRule gapRule_;
  std::shared_ptr<BodyKeyer> bodyKeyer_;
  SampleSink* sink_ = nullptr;
  double omega_ = 0;
  std::optional<ElementBuffers> buffers_;
  Intestazione intestazione_;
};

}  // namespace tikora
