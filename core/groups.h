#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "random_source.h"

namespace tikora {

// Characters in every group of an exercise.
inline constexpr int kGroupLength = 5;

// A character of a weighted draw: it is drawn with the probability of its
// share of all the weights.
struct CharacterWeight {
  char character = 0;
  double weight = 0;
  bool operator==(const CharacterWeight&) const = default;
};

// Draws the groups of one exercise: for n = 1, 2, ... while n <= g, one draw
// for the group's kind (digits when below 0.145, letters otherwise), then one
// per character. Returns every group followed by one space.
std::string estraiGruppi(RandomSource& rnd, double g);

// Draws groups from the given characters alone: for n = 1, 2, ... while
// n <= g, one draw per character. From `alphabet` each character is equally
// likely; from `weights` each comes with its share (equal weights draw what
// the alphabet of the same characters draws). Returns every group followed
// by one space.
std::string drawGroups(RandomSource& rnd, double g, std::string_view alphabet);
std::string drawGroups(RandomSource& rnd, double g, const std::vector<CharacterWeight>& weights);

// The character that a uniform random value `u` in [0, 1) picks, each with
// the probability of its share of the total weight; 0 when there is none.
char drawWeighted(const std::vector<CharacterWeight>& weights, double u);

// Outer height in twips of the window that shows a groups text of `length`
// characters.
float altezzaGruppi(std::size_t length);

}  // namespace tikora
