#pragma once

#include <string>
#include <variant>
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

// A key adapter plugged in or out: the inputs listened to changed at `ms`
// (of the notes' clock); available() and description() say the new ones.
struct MidiInputsChanged {
  double ms = 0;
  bool operator==(const MidiInputsChanged&) const = default;
};

using MidiEvent = std::variant<MidiNote, MidiInputsChanged>;

// Where a MIDI key adapter's notes come from. A source that could not be
// opened says why and gives nothing; one that is open follows adapters
// plugged in and out while it runs.
class MidiSource {
 public:
  virtual ~MidiSource() = default;
  // Whether an input is listened to now.
  virtual bool available() const = 0;
  // The inputs listened to, or why there are none (English, for the log;
  // the window says it in its own words).
  virtual std::string description() const = 0;
  // A descriptor that becomes readable when notes or a change of the inputs
  // may be waiting; -1 when the source could not be opened.
  virtual int descriptor() const = 0;
  // The notes and changes waiting, oldest first, without blocking.
  virtual std::vector<MidiEvent> take() = 0;
};

}  // namespace tikora
