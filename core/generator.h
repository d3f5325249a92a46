#pragma once

#include <functional>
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
using GenerateOutcome = Outcome<GenerateProblem>;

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
  // no gaps from it, keeps three and seven units.
  using GapRule =
      std::function<std::optional<Gaps>(std::string_view text, std::int32_t unitSamples)>;
  void setGapRule(GapRule rule) { gapRule_ = std::move(rule); }

  // Keys the text into the open file in place of the prebuilt elements (under
  // band conditions, say) and returns the body's length in bytes, which the
  // header then tells, noting failed writes in `errors` (the keying goes on
  // after them); an empty function keeps the prebuilt elements (which are
  // built only then). `size` tells
  // the body's length in bytes before keying, when it fits one WAV file; a
  // body that does not is not keyed. `begin`, when set, is told the
  // exercise's tones and timing (not yet its text) before the file is
  // opened, so that the keyer can make ready what does not depend on the
  // text while the system empties the file of the exercise before.
  using BodyKeyer =
      std::function<std::int64_t(FileApi&, FileHandle, const KeyingPlan&, FirstError& errors)>;
  using BodySize = std::function<std::optional<std::uint32_t>(const KeyingPlan&)>;
  using BodyBegin = std::function<void(const KeyingPlan& tones)>;
  void setBodyKeyer(BodyKeyer keyer, BodySize size, BodyBegin begin = {}) {
    bodyKeyer_ = std::move(keyer);
    sampleKeyer_ = nullptr;
    bodySize_ = std::move(size);
    bodyBegin_ = std::move(begin);
  }
  // The same with a keyer that hands its samples (and the groups' ends) to
  // the output, whichever it is, and returns the body's length in bytes.
  using SampleKeyer = std::function<std::int64_t(SampleSink&, const KeyingPlan&)>;
  void setSampleKeyer(SampleKeyer keyer, BodySize size, BodyBegin begin = {}) {
    setBodyKeyer(nullptr, std::move(size), std::move(begin));
    sampleKeyer_ = std::move(keyer);
  }

  // Where the exercise goes: `sink` (which must outlive its use) in place of
  // the WAV file through the file API; null returns to the WAV file. A body
  // keyer that writes the file itself (setBodyKeyer) needs the WAV file.
  void setSink(SampleSink* sink) { sink_ = sink; }

  // Whether `text`, keyed at `cpm` characters a minute with the gap rule and
  // the body keyer set now, fits one WAV file: the count generate() makes
  // before keying, for a caller that wants to know before it starts. A speed
  // out of range fits (generate() refuses it by its speed check).
  bool fitsOneFile(std::string_view text, double cpm) const;

  // Checks the request's values, builds the elements, writes the exercise
  // into the audio file and hands it to the windows' player, keyboard queue
  // and groups window, when there are windows.
  GenerateOutcome generate(const ExerciseRequest& request, ExerciseWindows* windows = nullptr);

  // The same from the fields' texts, every outcome ending up as the status
  // text.
  void trx_Click(CommandView& view, ExerciseWindows& windows) { run(view, &windows); }
  void trx_Click(WindowView& view) { run(view, &view); }
  // The same without windows: only the file and the status text.
  void trx_Click(CommandView& view) { run(view, nullptr); }

 private:
  void run(CommandView& view, ExerciseWindows* windows);
  // Keys the plan's text into the open output. Returns false, with nothing
  // keyed, for a text too long for one WAV file.
  bool genera(SampleSink& sink, WavSink& wav, const KeyingPlan& plan);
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
  BodyKeyer bodyKeyer_;
  SampleKeyer sampleKeyer_;
  SampleSink* sink_ = nullptr;
  BodySize bodySize_;
  BodyBegin bodyBegin_;
  double omega_ = 0;
  std::optional<ElementBuffers> buffers_;
  Intestazione intestazione_;
};

}  // namespace tikora
