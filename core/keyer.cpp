#include "keyer.h"

#include <algorithm>
#include <string>

#include "conditions/keying_track.h"

namespace tikora {

Keyer::Keyer(FileApi& api, FileHandle handle, const ElementBuffers& buffers, const Modulo1& m,
             std::optional<Gaps> gaps)
    : Keyer(nullptr, &api, handle, buffers, m, gaps) {}

Keyer::Keyer(SampleSink& sink, const ElementBuffers& buffers, const Modulo1& m,
             std::optional<Gaps> gaps)
    : Keyer(&sink, nullptr, kInvalidHandle, buffers, m, gaps) {}

Keyer::Keyer(SampleSink* sink, FileApi* api, FileHandle handle, const ElementBuffers& buffers,
             const Modulo1& m, std::optional<Gaps> gaps)
    : file_(api ? std::optional<FileBody>(std::in_place, *api, handle, errors_) : std::nullopt),
      sink_(sink ? *sink : *file_),
      buffers_(buffers),
      punto_(m.punto),
      linea_(m.linea),
      gaps_(gaps ? Gaps{2 * gaps->afterCharacter, 2 * gaps->afterGroup} : standardGaps(m.punto)) {}

void Keyer::put(const std::vector<std::int16_t>& buffer, std::int32_t bytes) {
  pending_.emplace_back(buffer.data(), static_cast<std::size_t>(bytes / kBytesPerSample));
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
  sink_.samples(pending_);
  pending_.clear();
}

void Keyer::keyText(std::string_view text) {
  // The walk counted in bytes, one stretch for every gap: one AfterGroup for
  // each space, in order, so the group that ends there runs up to it.
  KeyingTrack track(punto_, gaps_, nullptr, KeyingTrack::Silences::OneByOne);
  track.setText(std::string(text));
  std::size_t group = 0;  // where the group being keyed starts
  const auto groupEnd = [&](std::size_t at) {
    if (at > group) sink_.groupEnd(text.substr(group, at - group));
    group = at + 1;
  };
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
        groupEnd(text.find(' ', group));
        break;
      default:
        silenceBytes(s.samples);
    }
  }
  flush();
  groupEnd(text.size());
}

}  // namespace tikora
