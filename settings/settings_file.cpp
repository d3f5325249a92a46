#include "settings_file.h"

#include <charconv>
#include <cmath>

#include "bounds.h"
#include "number.h"

namespace tikora {
namespace {

constexpr std::int32_t kDefaultRate = 11025;
constexpr double kDefaultAmplitude = 20000;

// Only spaces and tabs are stripped, and a blank line becomes empty.
std::string_view trimmed(std::string_view line) {
  const auto first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

// The rate is rounded to the nearest integer before it is checked, and an invalid one falls back
// to 11025.
std::int32_t checkedRate(double stored) {
  const double rate = std::nearbyint(stored);
  return frequenzaCampionamentoValida(rate) ? static_cast<std::int32_t>(rate) : kDefaultRate;
}

// An amplitude below the minimum takes the default, and one above the maximum is capped.
double checkedAmplitude(double stored) {
  if (stored < kAmpiezzaMinima) return kDefaultAmplitude;
  return std::min(stored, kAmpiezzaMassima);
}

}  // namespace

std::optional<Impostazioni> leggiImpostazioni(const std::vector<std::string>& lines) {
  // A short file yields nothing, and the caller then uses the default Impostazioni.
  if (lines.size() < kSettingsLines) return std::nullopt;
  Impostazioni v;
  for (std::size_t k = 0; k < v.testi.size(); ++k) v.testi[k] = trimmed(lines[k]);
  v.fcamp = checkedRate(leadingNumber(trimmed(lines[4])));
  v.ampiezza = checkedAmplitude(leadingNumber(trimmed(lines[5])));
  return v;
}

std::string decimale(double value) {
  // Fixed notation of the largest doubles runs to over three hundred digits, hence the buffer
  // size. If conversion fails, the result is empty.
  char digits[400];
  const auto [end, error] =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
  return error == std::errc() ? std::string(digits, end) : std::string();
}

// A value of 11025 is written as " 11025 ", and a negative value gets no leading space.
std::string rigaNumero(double value) { return (value < 0 ? "" : " ") + decimale(value) + " "; }

std::string scriviImpostazioni(const Impostazioni& values) {
  std::string text;
  for (const std::string& t : values.testi) text += t + "\r\n";
  text += rigaNumero(values.fcamp) + "\r\n";
  text += rigaNumero(values.ampiezza) + "\r\n";
  return text;
}

}  // namespace tikora
