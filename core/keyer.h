#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "file_api.h"
#include "first_error.h"
#include "modulo1.h"
#include "waveforms.h"

namespace tikora {

// Keys characters into an open audio file by appending the prebuilt element
// buffers, one write per tone element and per unit of silence, and counts
// the body bytes. A failed write does not stop the keying; the first failure
// is remembered.
class Keyer {
 public:
  // `m.punto` and `m.linea` must be byte counts (after the synthesis).
  Keyer(FileApi& api, FileHandle handle, const ElementBuffers& buffers, const Modulo1& m);

  // The character's elements with one unit of silence between two of them,
  // then three units of silence. Only A to Z and 0 to 9 are keyed.
  void keyCharacter(char c);
  // Four further units of silence after a group.
  void endGroup();
  // A groups text: every character keyed, every space ending a group.
  void keyText(std::string_view text);

  std::int64_t totale() const { return totale_; }
  const FirstError& errors() const { return errors_; }

 private:
  void put(const std::vector<std::int16_t>& buffer, std::int32_t bytes);
  void silence(int units);

  FileApi& api_;
  FileHandle handle_;
  const ElementBuffers& buffers_;
  std::int32_t punto_;
  std::int32_t linea_;
  std::int64_t totale_ = 0;
  FirstError errors_;
};

}  // namespace tikora
