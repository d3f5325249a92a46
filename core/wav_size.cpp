#include "wav_size.h"

#include <algorithm>
#include <string>

namespace tikora {
namespace {

// A silence of `samples` as bytes: none when negative (the Keyer writes
// nothing then), and just above the largest body when it is larger, so that
// no gap can make a count wrap around.
std::int64_t silenceBytes(std::int64_t samples) {
  return samples > kMaxCorpoWav / kBytesPerSample
             ? kMaxCorpoWav + 1
             : kBytesPerSample * std::max<std::int64_t>(samples, 0);
}

}  // namespace

std::optional<std::uint32_t> fittingBody(SegmentSource& source, std::int32_t bytesPerStep) {
  const std::int64_t most = kMaxCorpoWav / bytesPerStep;
  std::int64_t steps = 0;
  // Every stretch is below the largest body times the spaces of a text, so
  // the sum stops long before it could wrap around.
  for (Segment segment; source.next(segment);)
    if ((steps += segment.samples) > most) return std::nullopt;
  return static_cast<std::uint32_t>(steps * bytesPerStep);
}

std::optional<std::uint32_t> corpoWav(std::string_view text, std::int32_t puntoBytes,
                                      const std::optional<Gaps>& gaps) {
  if (puntoBytes <= 0) return 0;  // nothing is keyed without a unit
  const std::int64_t unit = puntoBytes;
  // The keying's own walk, counted in bytes rather than samples.
  KeyingTrack track(unit,
                    gaps ? Gaps{silenceBytes(gaps->afterCharacter), silenceBytes(gaps->afterGroup)}
                         : standardGaps(unit));
  track.setText(std::string(text));
  return fittingBody(track, 1);
}

}  // namespace tikora
