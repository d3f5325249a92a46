#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "random_source.h"

namespace tikora {

// One character of a recognition drill: what was played, what the learner
// typed (keyed characters, signs.h), and how long after the character's end
// the key went down.
struct RecognitionAnswer {
  char sent = 0;
  char typed = 0;
  double ms = 0;
  // Right when the copy check reads both as the same character: "+" for
  // <AR>, "=" for <BT>, "(" for <KN> are right too.
  bool right() const;
  bool operator==(const RecognitionAnswer&) const = default;
};

// A finished drill as the history keeps it.
struct RecognitionSession {
  std::string dateTimeUtc;
  std::string characters;  // what the drill drew from
  std::vector<RecognitionAnswer> answers;
  std::string trouble;  // the characters that were slow or wrong, in order of play
  bool operator==(const RecognitionSession&) const = default;
};

// Plays one character at a time, drawn evenly from `characters`, for
// `length` characters.
class RecognitionDrill {
 public:
  RecognitionDrill(std::string characters, int length, RandomSource& rnd);

  char current() const { return current_; }
  bool finished() const { return answers_.size() >= length_; }
  // Records the answer to the current character and draws the next one.
  void answer(char typed, double ms);
  // Takes one key the learner typed, `ms` after the current character's
  // end. A key answers at once, but "<" begins a prosign written as the
  // copy takes it (<AR>, any case): its keys are gathered, and the answer
  // counts from the first. Four keys that write no prosign answer "<".
  // Whether the key gave an answer.
  bool key(char typed, double ms);
  // The keys of a prosign begun ("<A"), empty when none.
  const std::string& typing() const { return typing_; }
  void dropTyping() { typing_.clear(); }
  const std::vector<RecognitionAnswer>& answers() const { return answers_; }
  const std::string& characters() const { return characters_; }

 private:
  void draw();

  std::string characters_;
  std::size_t length_;
  RandomSource& rnd_;
  char current_ = 0;
  std::vector<RecognitionAnswer> answers_;
  std::string typing_;
  double typingMs_ = 0;
};

// An answer this much slower than the session's median is slow, and so is
// one over kSlowMs.
inline constexpr double kSlowFactor = 1.5;
inline constexpr double kSlowMs = 1000;

// A character answered wrong, and what was typed for it: each answer given
// once, in the order given.
struct RecognitionMistake {
  char sent = 0;
  std::string typed;
  bool operator==(const RecognitionMistake&) const = default;
};

// The characters answered wrong, in the order they first were.
std::vector<RecognitionMistake> recognitionMistakes(const std::vector<RecognitionAnswer>& answers);

// The characters answered right but slowly at least once, each once, in the
// order they first were.
std::string slowCharacters(const std::vector<RecognitionAnswer>& answers);

// The characters that were answered wrong or slowly at least once, each
// once, in the order they first were.
std::string troubleCharacters(const std::vector<RecognitionAnswer>& answers);

}  // namespace tikora
