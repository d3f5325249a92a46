#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tikora {

inline constexpr const char* kSettingsFile = "DrupoSetup.txt";
inline constexpr std::size_t kSettingsLines = 6;

// The six values that survive from one run to the next.
struct Impostazioni {
  std::array<std::string, 4> testi;  // texts of the fields, in the order of Field
  std::int32_t fcamp = 11025;
  double ampiezza = 20000;
};

// Values from the lines of a settings file, checked: a sample rate other
// than the three becomes 11025, an amplitude below 1000 20000, one above
// 32767 becomes 32767, so that every amplitude Setup accepts comes back as it
// was. Empty when there are fewer than six lines.
std::optional<Impostazioni> leggiImpostazioni(const std::vector<std::string>& lines);

// The file's text: the four texts as they are, then the sample rate and the
// amplitude as numbers, every line ending in CR LF.
std::string scriviImpostazioni(const Impostazioni& values);

// A number in plain decimal digits, a minus sign in front when negative:
// the fewest digits that read back as the same value.
std::string decimale(double value);

// A number line: a blank or the minus sign, the number in plain decimal
// digits (the fewest that read back as the same value), a blank.
std::string rigaNumero(double value);

}  // namespace tikora
