#pragma once

#include <array>
#include <vector>

#include "iambic_keyer.h"

namespace tikora {

// What a MIDI key adapter's note does: the straight key or a paddle goes
// down or up.
struct MidiKeyAction {
  bool paddles = false;  // false: the straight key
  Paddle paddle = Paddle::Dot;
  bool down = false;
  double ms = 0;
  bool operator==(const MidiKeyAction&) const = default;
};

// Reads a MIDI key adapter from its notes alone. An adapter that plays one
// note is a straight key; once a second note has been played it is a pair
// of paddles, the lower note the dot paddle and the higher the dash (a
// straight key held then is let go, and a note held goes on as its
// paddle). Any further note, a repeated note on and a note off of a note
// not held change nothing.
class MidiKeyMapper {
 public:
  std::vector<MidiKeyAction> note(int note, bool on, double ms);
  // The adapter went away: what it held goes up, and its notes are
  // forgotten, so that the next adapter is read afresh.
  std::vector<MidiKeyAction> release(double ms);
  bool paddles() const { return count_ == 2; }

 private:
  int slotOf(int note) const;
  Paddle paddleOf(int slot) const;

  std::array<int, 2> notes_{};
  std::array<bool, 2> held_{};
  int count_ = 0;
};

}  // namespace tikora
