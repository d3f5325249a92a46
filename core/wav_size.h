#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "conditions/keying_track.h"
#include "keyer.h"
#include "wav_format.h"

namespace tikora {

// The most body bytes one WAV file can describe: its RIFF size field, 36
// bytes more than the body, has 32 bits.
inline constexpr std::int64_t kMaxCorpoWav = std::int64_t{0xFFFFFFFF} - kRiffOverhead;

// What the status line says when an exercise does not fit one WAV file.
inline constexpr std::string_view kStatoTroppoLungo =
    "Stato: esercizio troppo lungo per un file WAV";

// The length of all that `source` hands out, `bytesPerStep` bytes to each of
// its steps, when it fits one WAV file's body; empty when it does not.
std::optional<std::uint32_t> fittingBody(SegmentSource& source, std::int32_t bytesPerStep);

// The body bytes of `text` as the Keyer writes it with a unit of `puntoBytes`
// bytes and `gaps` (in samples; without them, the code's own), when
// they fit one WAV file; empty when they do not.
std::optional<std::uint32_t> corpoWav(std::string_view text, std::int32_t puntoBytes,
                                      const std::optional<Gaps>& gaps);

}  // namespace tikora
