/*
 * Builds the 44-byte WAV header in memory and patches the lengths of a written file. Intestazione
 * keeps the header as 22 little-endian 16-bit words. reset() loads the template, setSampleRate()
 * fills the rate fields, and bytes() gives the bytes written first. finalizza() later seeks back
 * to write the final lengths.
 */
#include "wav_header.h"

namespace tikora {
namespace {

std::array<std::uint8_t, 4> littleEndian(std::uint32_t v) {
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
          static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
}

void writeDwordAt(FileApi& api, FileHandle handle, int offset, std::uint32_t value,
                  FirstError& errors) {
  const auto bytes = littleEndian(value);
  // The write is attempted only when note() returns true for the seek.
  if (errors.note(api.seekFromStart(handle, offset), api))
    errors.note(api.write(handle, bytes.data(), bytes.size()), api);
}

}  // namespace

void Intestazione::setDword(int offset, std::uint32_t value) {
  // Offsets must be even; the low word goes first, matching little-endian order.
  words_[static_cast<std::size_t>(offset / 2)] = static_cast<std::uint16_t>(value & 0xFFFF);
  words_[static_cast<std::size_t>(offset / 2 + 1)] = static_cast<std::uint16_t>(value >> 16);
}

void Intestazione::reset() {
  // "RIFF", size placeholder, "WAVE", "fmt ", 16, PCM, mono, rates, block
  // align 2, 16 bits, "data", length 0. The placeholder is the size of a file
  // with an empty body, so even an unfinished header is a valid one.
  static constexpr std::array<std::uint8_t, kHeaderBytes> kTemplate = {
      'R', 'I', 'F', 'F', 36, 0, 0,   0,   'W', 'A',  'V',  'E', 'f', 'm',  't',
      ' ', 16,  0,   0,   0,  1, 0,   1,   0,   0x11, 0x2B, 0,   0,   0x22, 0x56,
      0,   0,   2,   0,   16, 0, 'd', 'a', 't', 'a',  0,    0,   0,   0};
  for (std::size_t k = 0; k < words_.size(); ++k)
    words_[k] = static_cast<std::uint16_t>(kTemplate[2 * k] | (kTemplate[2 * k + 1] << 8));
}

void Intestazione::setSampleRate(std::int32_t fcamp) {
  setDword(kRateOffset, static_cast<std::uint32_t>(fcamp));
  // Also writes the byte rate four bytes later, at two bytes per mono sample.
  setDword(kRateOffset + 4, static_cast<std::uint32_t>(fcamp) * kBytesPerSample);
}

std::array<std::uint8_t, kHeaderBytes> Intestazione::bytes() const {
  std::array<std::uint8_t, kHeaderBytes> out{};
  for (std::size_t k = 0; k < words_.size(); ++k) {
    out[2 * k] = static_cast<std::uint8_t>(words_[k] & 0xFF);
    out[2 * k + 1] = static_cast<std::uint8_t>(words_[k] >> 8);
  }
  return out;
}

void finalizza(FileApi& api, FileHandle handle, std::uint32_t totale, FirstError& errors) {
  writeDwordAt(api, handle, kDataLengthOffset, totale, errors);
  // For a 1000-byte body, the data length is 1000 and the RIFF size is 1036.
  writeDwordAt(api, handle, kRiffSizeOffset, kRiffOverhead + totale, errors);
}

}  // namespace tikora
