/*
 * Returns a group draw that hands back the whole given text on each call, untouched by randomness.
 */
#include "fixed_text.h"

#include <utility>

namespace tikora {

Generator::GroupDraw fixedTextDraw(std::string text) {
  return [text = std::move(text)](RandomSource&, double) { return text; };
}

}  // namespace tikora
