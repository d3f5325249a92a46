// Property: blanks never change what a text reads as, and no text reads as
// anything but a number.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "number.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string packed;
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n') packed.push_back(c);
  const double value = tikora::textToNumber(text);
  if (std::isnan(value) || std::isnan(tikora::leadingNumber(text))) std::abort();
  if (value != tikora::textToNumber(packed)) std::abort();
  return 0;
}
