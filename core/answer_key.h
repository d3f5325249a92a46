#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "conditions/band_conditions.h"

namespace tikora {

// What an exported exercise is: the values its answer key tells, each when
// it is known.
struct ExerciseFacts {
  std::optional<double> cpm;
  std::optional<double> groups;  // random groups or drawn items
  std::optional<int> words;      // a text of its own, of this many words
  std::optional<double> frequencyHz;
  std::optional<double> riseFallMs;
  std::optional<int> kochLesson;
  std::optional<std::string> characters;  // a chosen set, as written
  std::optional<double> effectiveCpm;
  std::optional<std::string> material;  // a name materialKind reads
  std::optional<std::uint64_t> seed;
  std::optional<std::string> speech;       // "(it) dopo ogni gruppo"
  BandConditions conditions;               // its seed is not told
  std::optional<std::string> band;         // the conditions' preset, named in the title alone
  std::optional<std::string> dateTimeUtc;  // "2026-12-17T09:30:00Z"
  // For the title alone, so that each file of an export has its own: the
  // day it was made as the learner's calendar has it ("2026-12-17"), and
  // its number among the files exported together.
  std::optional<std::string> day;
  std::optional<int> number;
  bool operator==(const ExerciseFacts&) const;
};

// What an exported exercise is, in words: for the tags of a compressed file
// and the head of its answer key.
struct ExerciseDescription {
  std::string title;    // "Tikora 2026-12-17 n. 3: lezione 9, 48 gruppi a 35 caratteri al minuto"
  std::string details;  // "velocità 35 caratteri al minuto, 48 gruppi, tono 750 Hz, ..."
  std::string dateTimeUtc;
};

ExerciseDescription describeExercise(const ExerciseFacts& facts);

// The answer key's file name for an exercise file: its name without the
// extension, then ".chiave.txt" ("lun.mp3" gives "lun.chiave.txt").
std::string answerKeyName(const std::string& exerciseFile);

// The answer key: header lines beginning with '#' (what the exercise is,
// when it was made, and how to check a copy against it), then the groups,
// ten to a line. The files are named by their base names. A line break in a
// name or a detail is written as \n (and any other control character
// escaped alike), so the head keeps its lines whatever the names hold.
std::string answerKeyText(const ExerciseDescription& description, const std::string& exerciseFile,
                          const std::string& keyFile, std::string_view groups);

struct AnswerKeyReading {
  ExerciseFacts facts;
  std::string problem;  // why the head was refused, naming its line; empty when read
};

// Reads the head of an answer key (or of any sent text): its '#' lines that
// give the details ("# velocità ...") and the date ("# data ..."). Other '#'
// lines (the title, notes) are passed over; a text without a head reads as
// one that tells nothing. A details or date line that cannot be read whole
// is refused.
AnswerKeyReading readAnswerKeyHeader(std::string_view text);

}  // namespace tikora
