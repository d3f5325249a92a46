#pragma once

#include <string>
#include <string_view>

namespace tikora {

// Spoken answers: after every `every` groups (0: all at the end), in `voice`.
struct SpeakChoice {
  bool on = false;
  int every = 1;
  std::string voice = "it";
};

// The spoken answers as an answer key tells them: "(it) dopo ogni gruppo",
// "(en) ogni 3 gruppi", "(it) alla fine".
std::string speechDetails(const SpeakChoice& speech);

// How a sign (signs.h) is said in `voice` ("it" or "en"): punctuation by
// its name ("punto", "full stop"), a prosign spelt ("A R"); a letter or
// digit as it is.
std::string spokenSign(char keyed, std::string_view voice);

// Keyed groups as a voice says them: each character on its own, a pause
// between characters and a longer one after each group ("K, X, punto.").
std::string spokenAnswer(std::string_view keyed, std::string_view voice);

}  // namespace tikora
