#include "wav_size.h"

#include "morse.h"

namespace tikora {
namespace {

// A running count of body bytes that stops just above the largest body, so
// that no text and no gap can make it wrap around.
class BodyCount {
 public:
  void add(std::int64_t bytes) {
    if (bytes > 0) total_ = bytes > kMaxCorpoWav - total_ ? kMaxCorpoWav + 1 : total_ + bytes;
  }
  std::optional<std::uint32_t> fitting() const {
    if (total_ > kMaxCorpoWav) return std::nullopt;
    return static_cast<std::uint32_t>(total_);
  }

 private:
  std::int64_t total_ = 0;
};

// A silence of `samples`, as bytes; above the largest body when it is larger.
std::int64_t silenceBytes(std::int64_t samples) {
  return samples > kMaxCorpoWav / 2 ? kMaxCorpoWav + 1 : 2 * samples;
}

}  // namespace

std::optional<std::uint32_t> corpoWav(std::string_view text, std::int32_t puntoBytes,
                                      const std::optional<Gaps>& gaps) {
  if (puntoBytes <= 0) return 0;  // nothing is keyed without a unit
  const std::int64_t unit = puntoBytes;
  const std::int64_t afterCharacter = gaps ? silenceBytes(gaps->afterCharacter) : 3 * unit;
  const std::int64_t afterGroup = gaps ? silenceBytes(gaps->afterGroup) : 4 * unit;
  BodyCount body;
  for (char c : text) {
    if (c == ' ') {
      body.add(afterGroup);
    } else if (const std::string_view elements = morse(c); !elements.empty()) {
      body.add(unitaCarattere(elements) * unit);
      body.add(afterCharacter);
    }
  }
  return body.fitting();
}

}  // namespace tikora
