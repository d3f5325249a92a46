#pragma once

#include <cstdint>

namespace tikora {

// The layout of the program's WAV files: a 44-byte RIFF/WAVE header (PCM,
// 16-bit, mono), then the samples, little-endian.
inline constexpr int kHeaderBytes = 44;
inline constexpr std::int32_t kBytesPerSample = 2;
// Where the header keeps the sample rate, the RIFF size (36 bytes more than
// the body) and the body's length.
inline constexpr int kRateOffset = 24;
inline constexpr int kRiffSizeOffset = 4;
inline constexpr int kDataLengthOffset = 40;
inline constexpr std::uint32_t kRiffOverhead = kHeaderBytes - 8;

}  // namespace tikora
