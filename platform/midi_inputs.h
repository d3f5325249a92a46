#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tikora {

// A port of the sequencer as the choice of MIDI inputs sees it.
struct MidiPort {
  int client = 0;
  int port = 0;
  std::string clientName;
  std::string portName;
  bool readable = false;  // others may subscribe to read from it
};

// The sequencer's own client (its timer and announcements), never an input.
inline constexpr int kMidiSystemClient = 0;

// The kernel's client that passes on what other programs send: never a key.
inline constexpr std::string_view kMidiThroughClient = "Midi Through";

// What the sequencer announces about its clients and ports.
enum class MidiAnnounce { ClientStart, ClientExit, PortStart, PortChange, PortExit };

// The sequencer's ports, and connecting one to the source's own port.
class MidiPortDirectory {
 public:
  virtual ~MidiPortDirectory() = default;
  // The ports of one client, or of every client when `client` is negative.
  virtual std::vector<MidiPort> ports(int client) = 0;
  // One port as it is now; none when it is gone.
  virtual std::optional<MidiPort> port(int client, int port) = 0;
  virtual bool connect(const MidiPort& port) = 0;
};

// The inputs a MIDI source listens to: every readable port of every client
// but the system's, the kernel's pass-through and the source's own, connected at the start and as
// it appears later, and dropped when it goes away.
class MidiInputs {
 public:
  MidiInputs(MidiPortDirectory& directory, int self) : directory_(directory), self_(self) {}

  void connectAll();
  // Follows one announcement; true when the inputs changed.
  bool announce(MidiAnnounce what, int client, int port);

  bool empty() const { return inputs_.empty(); }
  // "client:port" of each input, in the order they came, comma-separated.
  std::string description() const;

 private:
  bool take(const MidiPort& port);
  bool listening(int client, int port) const;

  MidiPortDirectory& directory_;
  int self_;
  std::vector<MidiPort> inputs_;
};

}  // namespace tikora
