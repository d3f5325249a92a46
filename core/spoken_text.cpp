/*
 * Names keyed signs in Italian or English for spoken answers and describes how often they are
 * spoken. spokenAnswer joins spokenSign results into groups, using commas and full stops.
 */
#include "spoken_text.h"

#include <array>

#include "signs.h"

namespace tikora {
namespace {

struct SignName {
  char keyed;
  std::string_view italian;
  std::string_view english;
};

// Punctuation and the multiplication sign, found by keyed byte; prosigns are not here and are
// spelt from their written form.
constexpr std::array<SignName, 14> kNames = {{
    {'.', "punto", "full stop"},
    {',', "virgola", "comma"},
    {':', "due punti", "colon"},
    {'?', "punto interrogativo", "question mark"},
    {'\'', "apostrofo", "apostrophe"},
    {'-', "trattino", "hyphen"},
    {'/', "barra", "slash"},
    {'(', "parentesi aperta", "open bracket"},
    {')', "parentesi chiusa", "close bracket"},
    {'"', "virgolette", "quotation mark"},
    {'=', "uguale", "equals"},
    {'+', "più", "plus"},
    {'@', "chiocciola", "at sign"},
    {'\x17', "per", "times"},
}};

}  // namespace

std::string speechDetails(const SpeakChoice& speech) {
  return "(" + speech.voice + ") " +
         (speech.every == 0   ? std::string("alla fine")
          : speech.every == 1 ? std::string("dopo ogni gruppo")
                              : "ogni " + std::to_string(speech.every) + " gruppi");
}

std::string spokenSign(char keyed, std::string_view voice) {
  for (const SignName& name : kNames)
    if (name.keyed == keyed) return std::string(voice == "en" ? name.english : name.italian);
  // Only bytes below 0x20 are looked up, so letters, digits and unnamed bytes fall through as
  // themselves.
  const Sign* sign = static_cast<unsigned char>(keyed) < 0x20 ? signOf(keyed) : nullptr;
  if (sign && sign->written.size() == 4)  // a prosign, "<AR>": its letters one by one
    return std::string{sign->written[1], ' ', sign->written[2]};
  return std::string(1, keyed);
}

std::string spokenAnswer(std::string_view keyed, std::string_view voice) {
  std::string out;
  bool inGroup = false;
  for (char c : keyed) {
    if (c == ' ') {
      if (inGroup) out += ".";
      inGroup = false;
      continue;
    }
    // A comma separates the characters of a group and a blank starts the next group. For example,
    // K then a full stop gives "K, punto." in Italian.
    out += inGroup ? ", " : out.empty() ? "" : " ";
    out += spokenSign(c, voice);
    inGroup = true;
  }
  return out + (inGroup ? "." : "");
}

}  // namespace tikora
