#pragma once

#include <cstddef>
#include <string>

#include "random_source.h"

namespace tikora {

// Draws the groups of one exercise: for n = 1, 2, ... while n <= g, one draw
// for the group's kind (digits when below 0.145, letters otherwise), then one
// per character. Returns every group followed by one space.
std::string estraiGruppi(RandomSource& rnd, double g);

// Outer height in twips of the window that shows a groups text of `length`
// characters.
float altezzaGruppi(std::size_t length);

}  // namespace tikora
