/*
 * Reduces a character set to a lesson alphabet, each character once in first-seen order:
 * alphabetOf keeps letters and digits, signAlphabetOf keeps whatever readSigns yields.
 */
#include "koch.h"

#include "signs.h"

namespace tikora {

std::string alphabetOf(std::string_view set) {
  std::string alphabet;
  for (char c : set) {
    // ASCII lower case is folded to capitals before the duplicate check, so "kK1" gives "K1".
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const bool keyable = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (keyable && alphabet.find(c) == std::string::npos) alphabet.push_back(c);
  }
  return alphabet;
}

std::optional<std::string> signAlphabetOf(std::string_view set, std::string& refused) {
  const std::optional<std::string> signs = readSigns(set, false, refused);
  if (!signs) return std::nullopt;
  std::string alphabet;
  for (char c : *signs)
    if (alphabet.find(c) == std::string::npos) alphabet.push_back(c);
  return alphabet;
}

}  // namespace tikora
