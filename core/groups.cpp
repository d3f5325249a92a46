#include "groups.h"

#include <algorithm>
#include <cmath>

namespace tikora {
namespace {

constexpr float kDigitGroupChance = 0.145f;

int pickIndex(int count, float r) {
  const int index = static_cast<int>(std::floor(static_cast<double>(count) * r));
  return std::min(index, count - 1);
}

char pick(char first, int count, float r) { return static_cast<char>(first + pickIndex(count, r)); }

// The groups for n = 1, 2, ... while n <= g, each filled by `fill` and
// followed by one space.
template <typename Fill>
std::string eachGroup(double g, Fill fill) {
  std::string text;
  for (double n = 1; n <= g; ++n) {
    fill(text);
    text.push_back(' ');
  }
  return text;
}

// One group of characters, each chosen by `choose` from one random value.
template <typename Choose>
std::string groupsOfDraws(RandomSource& rnd, double g, Choose choose) {
  return eachGroup(g, [&](std::string& text) {
    for (int k = 0; k < kGroupLength; ++k) text.push_back(choose(rnd.next()));
  });
}

}  // namespace

std::string estraiGruppi(RandomSource& rnd, double g) {
  return eachGroup(g, [&rnd](std::string& text) {
    const bool digits = rnd.next() < kDigitGroupChance;
    for (int k = 0; k < kGroupLength; ++k)
      text.push_back(digits ? pick('0', 10, rnd.next()) : pick('A', 26, rnd.next()));
  });
}

std::string drawGroups(RandomSource& rnd, double g, std::string_view alphabet) {
  const int count = static_cast<int>(alphabet.size());
  return groupsOfDraws(rnd, g, [alphabet, count](float r) {
    return alphabet[static_cast<std::size_t>(pickIndex(count, r))];
  });
}

std::string drawGroups(RandomSource& rnd, double g, const std::vector<CharacterWeight>& weights) {
  return groupsOfDraws(rnd, g, [&weights](float r) { return drawWeighted(weights, r); });
}

char drawWeighted(const std::vector<CharacterWeight>& weights, double u) {
  if (weights.empty()) return 0;
  double total = 0;
  for (const CharacterWeight& w : weights) total += w.weight;
  const double target = u * total;
  double reached = 0;
  for (const CharacterWeight& w : weights) {
    reached += w.weight;
    if (target < reached) return w.character;
  }
  // Rounding can leave a value just below 1 past the last sum.
  return weights.back().character;
}

float altezzaGruppi(std::size_t length) {
  return static_cast<float>(static_cast<double>(length) / 264 * 2000 + 700);
}

}  // namespace tikora
