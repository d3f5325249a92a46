#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "file_api.h"
#include "file_body.h"
#include "first_error.h"
#include "keying_rule.h"
#include "modulo1.h"
#include "sample_sink.h"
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

// Keys a groups text into a sample sink by handing out the prebuilt element
// buffers, one piece per tone element and per unit of silence, as a
// KeyingTrack walks the text, and counts the body bytes. The pieces of a
// group go to the sink together, in one call, straight from the element
// buffers, and then the group's end.
class Keyer {
 public:
  // `m.punto` and `m.linea` must be byte counts (after the synthesis).
  // `gaps` in samples; without them, the code's own.
  Keyer(SampleSink& sink, const ElementBuffers& buffers, const Modulo1& m,
        std::optional<Gaps> gaps = std::nullopt);
  // Into an open audio file at its position. A failed write does not stop
  // the keying; the first failure is remembered.
  Keyer(FileApi& api, FileHandle handle, const ElementBuffers& buffers, const Modulo1& m,
        std::optional<Gaps> gaps = std::nullopt);
  Keyer(const Keyer&) = delete;
  Keyer& operator=(const Keyer&) = delete;

  // Every character with a code as its elements and the silences the track
  // puts between and after them; each group goes to the sink when its gap
  // has been added, and then its end. Everything is handed out on return.
  void keyText(std::string_view text);

  std::int64_t totale() const { return totale_; }
  const FirstError& errors() const { return errors_; }

 private:
  Keyer(SampleSink* sink, FileApi* api, FileHandle handle, const ElementBuffers& buffers,
        const Modulo1& m, std::optional<Gaps> gaps);
  void put(const std::vector<std::int16_t>& buffer, std::int32_t bytes);
  void silenceBytes(std::int64_t bytes);
  void flush();

  FirstError errors_;
  std::optional<FileBody> file_;
  SampleSink& sink_;
  const ElementBuffers& buffers_;
  std::int32_t punto_;
  std::int32_t linea_;
  Gaps gaps_;  // bytes
  std::int64_t totale_ = 0;
  std::vector<SampleSink::Samples> pending_;
};

}  // namespace tikora
