// Properties: any settings file yields a sample rate of the three and an
// amplitude within its bounds, and saving what was read reads back the same.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "line_reader.h"
#include "settings_file.h"

namespace {

std::optional<tikora::Impostazioni> read(const std::string& text) {
  std::istringstream in(text);
  return tikora::leggiImpostazioni(tikora::readLinesFrom(in, tikora::kSettingsLines));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto values = read(std::string(reinterpret_cast<const char*>(data), size));
  if (!values) return 0;
  const std::int32_t rate = values->fcamp;
  if (rate != 11025 && rate != 22050 && rate != 44100) std::abort();
  if (!(values->ampiezza >= 1000 && values->ampiezza <= 32767)) std::abort();
  const auto again = read(tikora::scriviImpostazioni(*values));
  if (!again || again->testi != values->testi || again->fcamp != values->fcamp ||
      again->ampiezza != values->ampiezza)
    std::abort();
  return 0;
}
