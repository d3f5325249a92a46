#pragma once

#include <cstdint>
#include <vector>

#include "copy_text.h"

namespace tikora {

enum class StepKind : std::uint8_t { match, substitution, dropped, extra };

// One column of an alignment: a sent character against a copied one, or
// either alone. An index is -1 where there is no character.
struct Step {
  StepKind kind;
  std::int32_t sent;
  std::int32_t copy;
};

// Aligns a copy with the sent text at the least number of edits: a character
// substituted, dropped or added costs one. Among alignments of that cost it
// takes one that drops or adds the most characters as whole groups, so that
// a group of any length missed or added costs exactly its characters
// wherever it falls and leaves its neighbours matched. The steps come in the order of both texts.
// Memory grows linearly with the texts; time with their product, much less when they are alike.
std::vector<Step> align(const CopyText& sent, const CopyText& copy);

}  // namespace tikora
