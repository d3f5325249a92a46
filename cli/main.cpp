// tikora-gen: writes one exercise from the command line with the same engine
// as the main window.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>

#include <random>

#include "band_options.h"
#include "cli_language.h"
#include "conditions/band_mix.h"
#include "export_key.h"
#include "farnsworth.h"
#include "fields_view.h"
#include "fixed_text.h"
#include "generator.h"
#include "groups.h"
#include "lesson.h"
#include "material_draw.h"
#include "number.h"
#include "options.h"
#include "posix_file_api.h"
#include "signs.h"
#include "sndfile_export.h"
#include "spoken_answers.h"
#include "standard_output.h"
#include "status.h"
#include "timing.h"
#include "translation.h"

namespace {

using namespace tikora;

int usage(const std::string& error) {
  std::cerr << "tikora-gen: " << error << "\n\n" << kGenUsage;
  return 2;
}

int refused(const std::string& reason) {
  std::cerr << "tikora-gen: " << reason << '\n';
  return 1;
}

// Prints `text` on standard output and closes it: 0 when every byte got
// there, else 1 with the reason on standard error.
int print(const std::string& text) {
  const std::optional<std::string> error = printAndClose(text);
  return error ? refused("cannot write on standard output: " + *error) : 0;
}

// A seed for an exercise the command line gives none, so that its key can
// name it.
std::uint64_t freshSeed() {
  std::random_device device;
  return std::uint64_t{device()} << 32 | device();
}

// Samples of one dot, for finding the groups' ends in the sound.
std::int64_t unitSamples(const GenOptions& o) {
  const double cpm = textToNumber(o.cpm);
  if (!(cpm >= 20 && cpm <= 550)) return 1;  // refused by the speed check
  return calcolaTempi(cpm, 750, 0, o.rate).punto;
}

// Writes the answer key; false, with nothing left behind, when it cannot.
bool writeKey(FileApi& files, const std::string& name, const std::string& text) {
  const FileHandle handle = files.create(name);
  if (handle == kInvalidHandle) return false;
  const bool written = files.write(handle, text.data(), text.size());
  if (files.close(handle) && written) return true;
  files.remove(name);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  tikora::useCommandLineLanguage();
  const ParseResult parsed = parseGenOptions({argv + 1, argv + argc});
  if (!parsed.options) return usage(parsed.error);
  GenOptions o = *parsed.options;
  if (o.help) return print(kGenUsage);
  if (const std::string error = readTextFile(o); !error.empty()) return refused(error);
  if (o.text) {
    std::string refusedCharacter;
    o.text = normaliseText(*o.text, refusedCharacter);
    if (!o.text && refusedCharacter.empty()) return usage("--text needs at least one word");
    if (!o.text)
      return refused(withArgs(translated("tikora-gen", "«%1» non ha un codice Morse (--text)"),
                              {refusedCharacter}));
  }
  const LessonReading reading = readLesson(o);
  if (!reading.outcome.ok()) {
    std::cerr << lessonMessage(reading) << '\n';
    return 1;
  }
  const Lesson& lesson = reading.lesson;
  const std::optional<ExportFormat> format = exportFormatFor(o.out);
  if (format == ExportFormat::Opus) o.rate = kOpusRate;
  const std::optional<double> quality = exportQuality(o);
  if (!quality) return refused(translated("tikora-gen", "Qualità errata: da 0 a 10"));
  if (!o.seed) o.seed = freshSeed();
  const ConditionsReading band = readConditions(o, *o.seed);
  if (!band.outcome.ok()) {
    std::cerr << conditionsMessage(band.outcome) << '\n';
    return 1;
  }
  const std::optional<SpeakChoice> speech = speakChoice(o);
  if (!speech)
    return refused(translated("tikora-gen",
                              "Risposte parlate errate: --speak N (da 1) o fine, --voice it o en"));
  // The answers are placed in the silences after the groups, which noise,
  // fading, a second station or a hand's timing do not leave.
  if (speech->on && band.conditions.any())
    return refused(translated("tikora-gen",
                              "Risposte parlate e condizioni di banda insieme non sono possibili"));
  const ExerciseDescription description = describeExercise(o, *o.seed, band.conditions);

  std::string materialError;
  const std::optional<Generator::GroupDraw> material = materialDraw(o, lesson, materialError);
  if (!materialError.empty()) return refused(materialError);

  Modulo1 shared;
  shared.fcamp = o.rate;
  shared.ampiezza = o.amp;
  PosixFileApi plainFiles;
  std::optional<SndfileFileApi> encoder;
  if (format)
    encoder.emplace(ExportSettings{*format, *quality / 10, description.title, description.details});
  FileApi& sink = encoder ? static_cast<FileApi&>(*encoder) : plainFiles;
  std::optional<SpokenAnswers> answers;
  if (speech->on)
    answers.emplace(sink, SpeakPlan{speech->every, speech->voice, o.rate, o.amp, unitSamples(o)});
  FileApi& files = answers ? static_cast<FileApi&>(*answers) : sink;
  Rnd rnd;
  rnd.seed(*o.seed);
  Generator generator(shared, files, rnd, o.out);
  Generator::GroupDraw draw;
  if (o.text)
    draw = fixedTextDraw(*o.text);
  else if (material)
    draw = *material;
  else if (!lesson.alphabet.empty())
    draw = [alphabet = lesson.alphabet](RandomSource& r, double groups) {
      return drawGroups(r, groups, alphabet);
    };
  if (answers) {
    // The same draw, and the groups handed to the voice before they sound.
    if (!draw) draw = estraiGruppi;
    draw = [inner = draw, &heard = *answers](RandomSource& r, double groups) {
      std::string text = inner(r, groups);
      heard.setText(text);
      return text;
    };
  }
  if (draw)
    generator.setGroupDraw(
        draw, o.text ? Generator::GroupCount::OwnText : Generator::GroupCount::FromField);
  bool slowAlready = false;
  if (lesson.effectiveCpm && o.standardFarnsworth)
    generator.setGapRule([&](std::string_view, std::int32_t) {
      const std::optional<Gaps> gaps =
          standardFarnsworthGaps(textToNumber(o.cpm), *lesson.effectiveCpm, o.rate);
      slowAlready = !gaps;
      return gaps;
    });
  else if (lesson.effectiveCpm)
    generator.setGapRule([&](std::string_view text, std::int32_t unitSamples) {
      const std::optional<Gaps> gaps =
          farnsworthGaps(text, unitSamples, *lesson.effectiveCpm, o.rate);
      slowAlready = !gaps;
      return gaps;
    });

  keyUnderConditions(generator, band.conditions);
  // The engine's own count, asked before the file is touched.
  if (o.text && !generator.fitsOneFile(*o.text, textToNumber(o.cpm)))
    return refused("--text is too long for one WAV file");

  // The options are read as the main window reads its fields.
  FieldsView view({o.cpm, o.groups, o.freq, o.shp});
  generator.trx_Click(view);
  if (view.status != kStatoPronto) {
    std::cerr << statusInLanguage(view.status) << '\n';
    return 1;
  }
  if (slowAlready)
    std::cerr << "tikora-gen: "
              << withArgs(translated("tikora-gen",
                                     "con gli spazi normali l'esercizio va già a meno di %1 "
                                     "caratteri al minuto: spazi non allungati"),
                          {*o.effectiveCpm})
              << '\n';
  if (answers && !answers->spoke()) {
    files.remove(o.out);
    return refused(withArgs(translated("tikora-gen", "Voce «%1» di espeak-ng non disponibile"),
                            {speech->voice}));
  }
  const std::string sent = writtenSigns(shared.testogruppi);
  const std::string keyName = o.key.value_or(answerKeyName(o.out));
  if (!writeKey(plainFiles, keyName, answerKeyText(description, o.out, keyName, sent))) {
    files.remove(o.out);
    return refused(
        withArgs(translated("tikora-gen", "Errore nella scrittura della chiave «%1»"), {keyName}));
  }
  return print(sent + '\n');
}
