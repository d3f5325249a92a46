#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "random_source.h"

namespace tikora {

// Draws the groups of one exercise: for n = 1, 2, ... while n <= g, one draw
// for the group's kind (digits when below 0.145, letters otherwise), then one
// per character. Returns every group followed by one space.
std::string estraiGruppi(RandomSource& rnd, double g);

// Draws groups the same way from `alphabet` alone: for n = 1, 2, ... while
// n <= g, one draw per character, each character of the alphabet equally
// likely. Returns every group followed by one space.
std::string drawGroups(RandomSource& rnd, double g, std::string_view alphabet);

// Outer height in twips of the window that shows a groups text of `length`
// characters.
float altezzaGruppi(std::size_t length);

}  // namespace tikora
