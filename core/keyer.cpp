#include "keyer.h"

#include <algorithm>
#include <bit>
#include <string>

#include "conditions/keying_track.h"

namespace tikora {

static_assert(std::endian::native == std::endian::little,
              "samples are written as they lie in memory: little-endian");

Keyer::Keyer(FileApi& api, FileHandle handle, const ElementBuffers& buffers, const Modulo1& m,
             std::optional<Gaps> gaps)
    : api_(api),
      handle_(handle),
      buffers_(buffers),
      punto_(m.punto),
      linea_(m.linea),
      gaps_(gaps ? Gaps{2 * gaps->afterCharacter, 2 * gaps->afterGroup} : standardGaps(m.punto)) {}

void Keyer::put(const std::vector<std::int16_t>& buffer, std::int32_t bytes) {
  pending_.push_back({buffer.data(), static_cast<std::size_t>(bytes)});
  totale_ += bytes;
}

// In pieces of one unit, the last one shorter when the silence is not a
// whole number of units.
void Keyer::silenceBytes(std::int64_t bytes) {
  for (; bytes > 0 && punto_ > 0; bytes -= punto_)
    put(buffers_.bufpausa, static_cast<std::int32_t>(std::min<std::int64_t>(bytes, punto_)));
}

void Keyer::flush() {
  if (pending_.empty()) return;
  errors_.note(api_.writePieces(handle_, pending_), api_);
  pending_.clear();
}

void Keyer::keyText(std::string_view text) {
  // The walk counted in bytes, one stretch for every gap.
  KeyingTrack track(punto_, gaps_, nullptr, KeyingTrack::Silences::OneByOne);
  track.setText(std::string(text));
  for (Segment s; track.next(s);) {
    switch (s.kind) {
      case Segment::Kind::Dot:
        put(buffers_.bufpunto, punto_);
        break;
      case Segment::Kind::Dash:
        put(buffers_.buflinea, linea_);
        break;
      case Segment::Kind::AfterGroup:
        silenceBytes(s.samples);
        flush();
        break;
      default:
        silenceBytes(s.samples);
    }
  }
  flush();
}

}  // namespace tikora
