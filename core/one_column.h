#pragma once

namespace tikora {

// Whether a character shows as one column of its own on a screen, as a
// letter does: false for controls, format characters (zero-width and
// bidirectional ones among them), combining marks, private-use characters,
// surrogates, noncharacters, wide and full-width characters, and anything
// beyond Unicode. Each of these would move the columns of an aligned text,
// or hide, or turn the line around.
bool oneColumn(char32_t c);

}  // namespace tikora
