/*
 * Keeps the list of sequencer ports a MIDI source listens to. take() filters a port, connects it
 * and records it; announce() sends each sequencer announcement either to take() or to removal from
 * the list; description() names the recorded ports in the order they were added.
 */
#include "midi_inputs.h"

#include <algorithm>

namespace tikora {
void MidiInputs::connectAll() {
  for (const MidiPort& port : directory_.ports(-1)) take(port);
}

bool MidiInputs::announce(MidiAnnounce what, int client, int port) {
  const auto gone = [&](const MidiPort& p) {
    return p.client == client && (what == MidiAnnounce::ClientExit || p.port == port);
  };
  switch (what) {
    case MidiAnnounce::ClientStart: {
      bool changed = false;
      // take() is called first so that every port of the client is tried, even after an earlier
      // one has already changed the inputs.
      for (const MidiPort& p : directory_.ports(client)) changed = take(p) || changed;
      return changed;
    }
    case MidiAnnounce::PortStart:
    case MidiAnnounce::PortChange: {
      const std::optional<MidiPort> p = directory_.port(client, port);
      return p && take(*p);
    }
    case MidiAnnounce::PortExit:
    case MidiAnnounce::ClientExit:
      // Ports are only dropped from the list here. A client's exit drops all of its ports,
      // whatever `port` says.
      return std::erase_if(inputs_, gone) > 0;
  }
  return false;
}

std::string MidiInputs::description() const {
  std::string text;
  for (const MidiPort& p : inputs_) {
    if (!text.empty()) text += ", ";
    text += p.clientName + ":" + p.portName;
  }
  return text;
}

bool MidiInputs::take(const MidiPort& port) {
  if (port.client == kMidiSystemClient || port.client == self_ || !port.readable ||
      port.clientName == kMidiThroughClient)
    return false;
  if (listening(port.client, port.port) || !directory_.connect(port)) return false;
  inputs_.push_back(port);
  return true;
}

bool MidiInputs::listening(int client, int port) const {
  return std::any_of(inputs_.begin(), inputs_.end(),
                     [&](const MidiPort& p) { return p.client == client && p.port == port; });
}

}  // namespace tikora
