#include "koch.h"

namespace tikora {

std::string alphabetOf(std::string_view set) {
  std::string alphabet;
  for (char c : set) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const bool keyable = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (keyable && alphabet.find(c) == std::string::npos) alphabet.push_back(c);
  }
  return alphabet;
}

}  // namespace tikora
