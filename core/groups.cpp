#include "groups.h"

#include <algorithm>
#include <cmath>

namespace tikora {
namespace {

constexpr int kGroupLength = 5;
constexpr float kDigitGroupChance = 0.145f;

int pickIndex(int count, float r) {
  const int index = static_cast<int>(std::floor(static_cast<double>(count) * r));
  return std::min(index, count - 1);
}

char pick(char first, int count, float r) { return static_cast<char>(first + pickIndex(count, r)); }

}  // namespace

std::string estraiGruppi(RandomSource& rnd, double g) {
  std::string text;
  for (double n = 1; n <= g; ++n) {
    const bool digits = rnd.next() < kDigitGroupChance;
    for (int k = 0; k < kGroupLength; ++k)
      text.push_back(digits ? pick('0', 10, rnd.next()) : pick('A', 26, rnd.next()));
    text.push_back(' ');
  }
  return text;
}

std::string drawGroups(RandomSource& rnd, double g, std::string_view alphabet) {
  const int count = static_cast<int>(alphabet.size());
  std::string text;
  for (double n = 1; n <= g; ++n) {
    for (int k = 0; k < kGroupLength; ++k)
      text.push_back(alphabet[static_cast<std::size_t>(pickIndex(count, rnd.next()))]);
    text.push_back(' ');
  }
  return text;
}

float altezzaGruppi(std::size_t length) {
  return static_cast<float>(static_cast<double>(length) / 264 * 2000 + 700);
}

}  // namespace tikora
