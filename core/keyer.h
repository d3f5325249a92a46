#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "file_api.h"
#include "file_body.h"
#include "first_error.h"
#include "modulo1.h"
#include "sample_sink.h"
#include "waveforms.h"

namespace tikora {

// The silence after each character, and the more after each group, in
// samples.
struct Gaps {
  std::int64_t afterCharacter;
  std::int64_t afterGroup;
};

// What keying a text takes, for a keyer other than the prebuilt elements.
struct KeyingPlan {
  std::string_view text;
  double omega = 0;  // the tone's phase step, radians per sample
  std::int32_t rate = 0;
  std::int32_t unitSamples = 0;
  std::int32_t rampSamples = 0;
  double amplitude = 0;
  std::optional<Gaps> gaps;  // none: three units after a character, four more after a group
};

// Keys a groups text into a sample sink by handing out the prebuilt element
// buffers, one piece per tone element and per unit of silence, and counts
// the body bytes. The pieces of a group go to the sink together, in one
// call, straight from the element buffers, and then the group's end.
class Keyer {
 public:
  // `m.punto` and `m.linea` must be byte counts (after the synthesis).
  // Without `gaps`, three units after a character and four more after a group.
  Keyer(SampleSink& sink, const ElementBuffers& buffers, const Modulo1& m,
        std::optional<Gaps> gaps = std::nullopt);
  // Into an open audio file at its position. A failed write does not stop
  // the keying; the first failure is remembered.
  Keyer(FileApi& api, FileHandle handle, const ElementBuffers& buffers, const Modulo1& m,
        std::optional<Gaps> gaps = std::nullopt);
  Keyer(const Keyer&) = delete;
  Keyer& operator=(const Keyer&) = delete;

  // Every character (A to Z, 0 to 9) as its elements with one unit of
  // silence between two of them and the gap after a character after the last;
  // every space adds the gap after a group. Everything is written on return.
  void keyText(std::string_view text);

  std::int64_t totale() const { return totale_; }
  const FirstError& errors() const { return errors_; }

 private:
  Keyer(SampleSink* sink, FileApi* api, FileHandle handle, const ElementBuffers& buffers,
        const Modulo1& m, std::optional<Gaps> gaps);
  void keyCharacter(char c);
  void put(const std::vector<std::int16_t>& buffer, std::int32_t bytes);
  void silence(int units);
  void silenceBytes(std::int64_t bytes);
  void flush();

  FirstError errors_;
  std::optional<FileBody> file_;
  SampleSink& sink_;
  const ElementBuffers& buffers_;
  std::int32_t punto_;
  std::int32_t linea_;
  std::int64_t afterCharacter_;  // bytes
  std::int64_t afterGroup_;      // bytes
  std::int64_t totale_ = 0;
  std::vector<SampleSink::Samples> pending_;
};

}  // namespace tikora
