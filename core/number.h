#pragma once

#include <string_view>

namespace tikora {

// Reads the leading number of a text, the one rule used wherever a text
// becomes a number. Spaces, tabs and line feeds anywhere are skipped. The
// number is an optional sign, digits with at most one period, and an optional
// exponent introduced by E or e; "&H" and "&O" introduce a hexadecimal or an
// octal integer. Reading stops at the first character that does not fit, and
// a text without a leading number gives 0. Too large a magnitude gives an
// infinity of its sign; too small a one gives 0.
double textToNumber(std::string_view text);

// The decimal number at the very start of a text, read as textToNumber reads
// it but without skipping blanks and without "&H" and "&O": what follows the
// number is ignored, and a text that does not start with one gives 0.
double leadingNumber(std::string_view text);

}  // namespace tikora
