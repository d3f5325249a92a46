#pragma once

#include <string>
#include <vector>

namespace tikora {

// A note that went on or off on a MIDI input, at the time the sequencer
// received it (milliseconds of its own clock, never decreasing).
struct MidiNote {
  int note = 0;
  bool on = false;
  double ms = 0;
  bool operator==(const MidiNote&) const = default;
};

// Where a MIDI key adapter's notes come from. A source that could not be
// opened is not available and says why; it gives no notes.
class MidiSource {
 public:
  virtual ~MidiSource() = default;
  virtual bool available() const = 0;
  // The inputs listened to, or why there are none (English, for the log;
  // the window says it in its own words).
  virtual std::string description() const = 0;
  // A descriptor that becomes readable when notes may be waiting; -1 when
  // not available.
  virtual int descriptor() const = 0;
  // The notes waiting, oldest first, without blocking.
  virtual std::vector<MidiNote> take() = 0;
};

}  // namespace tikora
