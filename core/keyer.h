#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "file_api.h"
#include "first_error.h"
#include "keying_rule.h"
#include "modulo1.h"
#include "waveforms.h"

namespace tikora {

// What keying a text takes, for a keyer other than the prebuilt elements.
struct KeyingPlan {
  std::string_view text;
  double omega = 0;  // the tone's phase step, radians per sample
  std::int32_t rate = 0;
  std::int32_t unitSamples = 0;
  std::int32_t rampSamples = 0;
  double amplitude = 0;
  std::optional<Gaps> gaps;  // none: the code's own gaps

  // The gaps the text is keyed with, in samples.
  Gaps spacing() const { return gaps.value_or(standardGaps(unitSamples)); }
};

// Keys a groups text into an open audio file by appending the prebuilt
// element buffers, one piece per tone element and per unit of silence, as a
// KeyingTrack walks the text, and counts the body bytes. The pieces of a
// group go to the file together, in one request, straight from the element
// buffers. A failed write does not stop the keying; the first failure is
// remembered.
class Keyer {
 public:
  // `m.punto` and `m.linea` must be byte counts (after the synthesis).
  // `gaps` in samples; without them, the code's own.
  Keyer(FileApi& api, FileHandle handle, const ElementBuffers& buffers, const Modulo1& m,
        std::optional<Gaps> gaps = std::nullopt);

  // Every character with a code as its elements and the silences the track
  // puts between and after them; each group goes to the file when its gap
  // has been added. Everything is written on return.
  void keyText(std::string_view text);

  std::int64_t totale() const { return totale_; }
  const FirstError& errors() const { return errors_; }

 private:
  void put(const std::vector<std::int16_t>& buffer, std::int32_t bytes);
  void silenceBytes(std::int64_t bytes);
  void flush();

  FileApi& api_;
  FileHandle handle_;
  const ElementBuffers& buffers_;
  std::int32_t punto_;
  std::int32_t linea_;
  Gaps gaps_;  // bytes
  std::int64_t totale_ = 0;
  FirstError errors_;
  std::vector<Piece> pending_;
};

}  // namespace tikora
