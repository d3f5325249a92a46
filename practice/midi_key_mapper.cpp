/*
 * Turns a MIDI adapter's note events into key actions: note learns up to two notes into slots and
 * keeps whether each is held, paddleOf makes the lower note the dot, and release lets go of what
 * is held and forgets both notes.
 */
#include "midi_key_mapper.h"

namespace tikora {

int MidiKeyMapper::slotOf(int note) const {
  for (int i = 0; i < count_; ++i)
    if (notes_[static_cast<std::size_t>(i)] == note) return i;
  return -1;
}

Paddle MidiKeyMapper::paddleOf(int slot) const {
  // Valid only once two notes are learned: with notes 60 and 64, the slot of 60 gives Dot and the
  // slot of 64 gives Dash.
  const int other = 1 - slot;
  return notes_[static_cast<std::size_t>(slot)] < notes_[static_cast<std::size_t>(other)]
             ? Paddle::Dot
             : Paddle::Dash;
}

std::vector<MidiKeyAction> MidiKeyMapper::note(int note, bool on, double ms) {
  std::vector<MidiKeyAction> actions;
  int slot = slotOf(note);
  if (slot < 0) {
    // An off of an unknown note, or any third note, is dropped; every other new note takes the
    // next free slot.
    if (!on || count_ == 2) return actions;
    slot = count_++;
    notes_[static_cast<std::size_t>(slot)] = note;
    if (count_ == 2 && held_[0]) {
      // The straight key becomes the paddle of its note.
      actions.push_back({false, Paddle::Dot, false, ms});
      actions.push_back({true, paddleOf(0), true, ms});
    }
  }
  bool& held = held_[static_cast<std::size_t>(slot)];
  // held_ tracks each slot, so a key is never sent down twice in a row, nor sent up while already
  // up.
  if (held == on) return actions;
  held = on;
  if (paddles()) {
    actions.push_back({true, paddleOf(slot), on, ms});
  } else {
    actions.push_back({false, Paddle::Dot, on, ms});
  }
  return actions;
}

std::vector<MidiKeyAction> MidiKeyMapper::release(double ms) {
  std::vector<MidiKeyAction> actions;
  for (int slot = 0; slot < count_; ++slot) {
    if (!held_[static_cast<std::size_t>(slot)]) continue;
    // Each held slot goes up as the paddle or key it went down as; the reset after the loop clears
    // the notes and count that paddleOf needs.
    actions.push_back(paddles() ? MidiKeyAction{true, paddleOf(slot), false, ms}
                                : MidiKeyAction{false, Paddle::Dot, false, ms});
  }
  *this = MidiKeyMapper();
  return actions;
}

}  // namespace tikora
