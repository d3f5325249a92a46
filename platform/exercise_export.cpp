#include "exercise_export.h"

#include <cerrno>
#include <utility>

#include "modulo1.h"
#include "posix_file_api.h"
#include "random_source.h"
#include "signs.h"
#include "spoken_answers.h"
#include "timing.h"
#include "wav_sink.h"

namespace tikora {
namespace {

// Samples of one dot, for finding the groups' ends in the sound.
std::int64_t unitSamples(double cpm, std::int32_t rate) {
  if (!(cpm >= 20 && cpm <= 550)) return 1;  // refused by the speed check
  return calcolaTempi(cpm, 750, 0, rate).punto;
}

// The answer key, opened before the sound is made and written after it:
// on a disk still writing out the files of the run before (the same
// exercise made again), the system then waits once for both files, not
// once for each. A key that will not open then is tried again after the
// sound, so that a sound that cannot be written is reported first.
class KeyFile {
 public:
  KeyFile(FileApi& files, std::string name)
      : files_(files), name_(std::move(name)), handle_(files_.create(name_)) {}
  KeyFile(const KeyFile&) = delete;
  KeyFile& operator=(const KeyFile&) = delete;
  // Removes the key unless it was written.
  ~KeyFile() {
    if (handle_ == kInvalidHandle) return;
    files_.close(handle_);
    files_.remove(name_);
  }

  // Writes and closes the key: 0 when done, else the system's error
  // number, with nothing left behind.
  std::int32_t write(const std::string& text) {
    if (handle_ == kInvalidHandle) handle_ = files_.create(name_);
    if (handle_ == kInvalidHandle) return systemError();
    std::int32_t code = files_.write(handle_, text.data(), text.size()) ? 0 : systemError();
    const FileHandle handle = std::exchange(handle_, kInvalidHandle);
    if (!files_.close(handle) && code == 0) code = systemError();
    if (code != 0) files_.remove(name_);
    return code;
  }

 private:
  std::int32_t systemError() const { return files_.lastError() != 0 ? files_.lastError() : EIO; }

  FileApi& files_;
  std::string name_;
  FileHandle handle_;
};

}  // namespace

std::int32_t exportRate(std::optional<ExportFormat> format, std::int32_t rate) {
  if (format == ExportFormat::Opus) return kOpusRate;
  // 11025 Hz is MPEG 2.5's, which many players refuse: twice it is MPEG 2's.
  if (format == ExportFormat::Mp3 && rate < kLeastMp3Rate) return 2 * rate;
  return rate;
}

ExportOutcome exportExercise(const ExportJob& job, const ExerciseRecipe& recipe) {
  if (job.speech.on) {
    VoiceCheck voice = checkVoice(job.speech.voice);
    if (!voice.ok()) return {ExportProblem::Voice, {}, 0, {}, std::move(voice)};
  }
  Modulo1 shared;
  shared.fcamp = job.rate;
  shared.ampiezza = job.amplitude;
  PosixFileApi plainFiles;
  KeyFile key(plainFiles, job.keyPath);
  Intestazione header;
  std::optional<WavSink> wav;
  std::optional<SndfileSink> encoder;
  SampleSink& out = job.format ? static_cast<SampleSink&>(encoder.emplace(
                                     ExportSettings{*job.format, job.quality, job.description.title,
                                                    job.description.details},
                                     job.audioPath))
                               : wav.emplace(plainFiles, job.audioPath, header);
  std::optional<SpokenAnswers> answers;
  if (job.speech.on)
    answers.emplace(out, SpeakPlan{job.speech.every, job.speech.voice, job.rate, job.amplitude,
                                   unitSamples(recipe.request.cpm, job.rate)});
  SampleSink& sink = answers ? static_cast<SampleSink&>(*answers) : out;
  Rnd rnd;
  rnd.seed(job.seed);
  Generator generator(shared, plainFiles, rnd, job.audioPath);
  prepare(generator, recipe);
  generator.setSink(&sink);
  const GenerateOutcome outcome = generator.generate(recipe.request);
  if (!outcome.ok()) {
    const std::int32_t code = outcome.problem == GenerateProblem::FileCreation
                                  ? sink.failure().value_or(EIO)
                                  : outcome.code;
    // The engine keeps a file whose header could not be written; an export
    // leaves nothing.
    if (outcome.problem == GenerateProblem::FileWrite) sink.discard();
    return {ExportProblem::Generate, outcome, code, {}, {}};
  }
  if (answers && !answers->spoke()) {
    sink.discard();
    return {ExportProblem::Voice, outcome, 0, {}, {VoiceProblem::NoVoice, 0, false, {}, {}}};
  }
  const std::string sent = writtenSigns(outcome.text);
  const std::int32_t code =
      key.write(answerKeyText(job.description, job.audioName, job.keyName, sent));
  if (code != 0) {
    sink.discard();
    return {ExportProblem::Key, outcome, code, {}, {}};
  }
  return {ExportProblem::None, outcome, 0, sent, {}};
}

}  // namespace tikora
