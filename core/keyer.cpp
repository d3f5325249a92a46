#include "keyer.h"

#include <algorithm>
#include <bit>

#include "morse.h"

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
      afterCharacter_(gaps ? 2 * gaps->afterCharacter : 3 * std::int64_t{m.punto}),
      afterGroup_(gaps ? 2 * gaps->afterGroup : 4 * std::int64_t{m.punto}) {}

void Keyer::put(const std::vector<std::int16_t>& buffer, std::int32_t bytes) {
  pending_.push_back({buffer.data(), static_cast<std::size_t>(bytes)});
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
  errors_.note(api_.writePieces(handle_, pending_), api_);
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
  for (char c : text) {
    if (c == ' ') {
      silenceBytes(afterGroup_);
      flush();
    } else {
      keyCharacter(c);
    }
  }
  flush();
}

}  // namespace tikora
