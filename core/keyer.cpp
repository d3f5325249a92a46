#include "keyer.h"

#include <algorithm>

#include "morse.h"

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
      afterCharacter_(gaps ? 2 * gaps->afterCharacter : 3 * std::int64_t{m.punto}),
      afterGroup_(gaps ? 2 * gaps->afterGroup : 4 * std::int64_t{m.punto}) {}

void Keyer::put(const std::vector<std::int16_t>& buffer, std::int32_t bytes) {
  pending_.emplace_back(buffer.data(), static_cast<std::size_t>(bytes / kBytesPerSample));
  totale_ += bytes;
}

void Keyer::silence(int units) { silenceBytes(std::int64_t{units} * punto_); }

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

void Keyer::keyCharacter(char c) {
  const std::string_view elements = morse(c);
  if (elements.empty()) return;
  for (std::size_t k = 0; k < elements.size(); ++k) {
    if (k > 0) silence(1);
    if (elements[k] == '.')
      put(buffers_.bufpunto, punto_);
    else
      put(buffers_.buflinea, linea_);
  }
  silenceBytes(afterCharacter_);
}

void Keyer::keyText(std::string_view text) {
  std::size_t group = 0;  // where the group being keyed starts
  const auto groupEnd = [&](std::size_t at) {
    if (at > group) sink_.groupEnd(text.substr(group, at - group));
    group = at + 1;
  };
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] == ' ') {
      silenceBytes(afterGroup_);
      flush();
      groupEnd(k);
    } else {
      keyCharacter(text[k]);
    }
  }
  flush();
  groupEnd(text.size());
}

}  // namespace tikora
