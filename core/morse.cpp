#include "morse.h"

#include <array>

#include "keying_rule.h"
#include "signs.h"

namespace tikora {

std::string_view morse(char c) {
  static constexpr std::array<std::string_view, 26> kLetters = {
      ".-",   "-...", "-.-.", "-..",  ".",   "..-.", "--.",  "....", "..",
      ".---", "-.-",  ".-..", "--",   "-.",  "---",  ".--.", "--.-", ".-.",
      "...",  "-",    "..-",  "...-", ".--", "-..-", "-.--", "--.."};
  static constexpr std::array<std::string_view, 10> kDigits = {
      "-----", ".----", "..---", "...--", "....-", ".....", "-....", "--...", "---..", "----."};
  if (c >= 'A' && c <= 'Z') return kLetters[static_cast<std::size_t>(c - 'A')];
  if (c >= '0' && c <= '9') return kDigits[static_cast<std::size_t>(c - '0')];
  return signElements(c);
}

int unitaCarattere(std::string_view elements) {
  if (elements.empty()) return 0;
  // Example: "-.-" has two inner gaps, so 2 + 3 + 1 + 3 = 9 units.
  int units = (static_cast<int>(elements.size()) - 1) * kUnitsBetweenElements;
  for (char e : elements) units += e == '-' ? kDashUnits : kDotUnits;
  return units;
}

std::int64_t unitaTesto(std::string_view text) {
  std::int64_t units = 0;
  for (char c : text) {
    const std::string_view elements = morse(c);
    // A space adds only the four extra units, since the character before it already carried its
    // three. Characters without code add nothing.
    if (c == ' ')
      units += kUnitsMoreAfterGroup;
    else if (!elements.empty())
      units += unitaCarattere(elements) + kUnitsAfterCharacter;
  }
  return units;
}

}  // namespace tikora
