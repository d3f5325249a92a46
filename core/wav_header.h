#pragma once

#include <array>
#include <cstdint>

#include "file_api.h"
#include "first_error.h"
#include "wav_format.h"

namespace tikora {

// The 44-byte RIFF/WAVE header template (PCM, 16-bit, mono), held as 22
// little-endian 16-bit words. Only the rate fields change between files; the
// size fields are finalised in the file, never in the template, so the
// template always carries a data length of 0.
class Intestazione {
 public:
  // A new header holds the template values (11025 Hz, data length 0).
  Intestazione() { reset(); }
  // Sets all 44 bytes back to the template values.
  void reset();
  // Sample rate and byte rate fields from the sample rate.
  void setSampleRate(std::int32_t fcamp);
  const std::array<std::uint16_t, 22>& words() const { return words_; }
  std::array<std::uint8_t, kHeaderBytes> bytes() const;

 private:
  void setDword(int offset, std::uint32_t value);
  std::array<std::uint16_t, 22> words_{};
};

// Writes the two size fields of a finished file: the data length at offset
// 40, then 36 + data length at offset 4. A field whose repositioning fails
// is not written; the other one still is. Failures are noted in `errors`.
void finalizza(FileApi& api, FileHandle handle, std::uint32_t totale, FirstError& errors);

}  // namespace tikora
