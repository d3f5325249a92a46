/*
 * Opens an ALSA sequencer client with one writable port whose events a queue of its own stamps in
 * real time. It builds a MidiInputs over an AlsaPortDirectory, which connects other clients'
 * readable ports to that port. take() drains the pending events without blocking: it turns note on
 * and note off into MidiNote with millisecond stamps, and passes client and port announcements to
 * MidiInputs, adding MidiInputsChanged when that reports a change. descriptor() gives a poll
 * descriptor for the caller's loop. When opening fails, the source only reports why, and take()
 * returns no events.
 */
#include "alsa_midi_source.h"

#include <alsa/asoundlib.h>

#include <optional>
#include <string>

#include "midi_inputs.h"

namespace tikora {
namespace {

// The system client number that MidiInputs relies on must equal ALSA's own.
static_assert(SND_SEQ_CLIENT_SYSTEM == kMidiSystemClient);

// ALSA writes its own complaints to stderr; a missing sequencer is no error.
void quiet(const char*, int, const char*, int, const char*, ...) {}

// The event's real-time stamp in milliseconds; for example, 2 s and 500000 ns give 2000.5.
double msOf(const snd_seq_event_t& event) {
  return 1000.0 * event.time.time.tv_sec + event.time.time.tv_nsec / 1e6;
}

// Only these five announcement types are recognised; any other type gives nullopt, and take()
// ignores the event.
std::optional<MidiAnnounce> announcementOf(const snd_seq_event_t& event) {
  switch (event.type) {
    case SND_SEQ_EVENT_CLIENT_START:
      return MidiAnnounce::ClientStart;
    case SND_SEQ_EVENT_CLIENT_EXIT:
      return MidiAnnounce::ClientExit;
    case SND_SEQ_EVENT_PORT_START:
      return MidiAnnounce::PortStart;
    case SND_SEQ_EVENT_PORT_CHANGE:
      return MidiAnnounce::PortChange;
    case SND_SEQ_EVENT_PORT_EXIT:
      return MidiAnnounce::PortExit;
    default:
      return std::nullopt;
  }
}

// The sequencer's ports as seen through one open client.
class AlsaPortDirectory final : public MidiPortDirectory {
 public:
  AlsaPortDirectory(snd_seq_t* seq, int port) : seq_(seq), port_(port) {}

  // A negative client lists the ports of every client, walking from -1 with query_next_client;
  // otherwise only that client's ports are listed, none when its info cannot be read.
  std::vector<MidiPort> ports(int client) override {
    std::vector<MidiPort> found;
    snd_seq_client_info_t* info = nullptr;
    snd_seq_client_info_alloca(&info);
    if (client >= 0) {
      if (snd_seq_get_any_client_info(seq_, client, info) >= 0) portsOf(info, found);
      return found;
    }
    snd_seq_client_info_set_client(info, -1);
    while (snd_seq_query_next_client(seq_, info) >= 0) portsOf(info, found);
    return found;
  }

  // Empty when either the client's or the port's info cannot be read.
  std::optional<MidiPort> port(int client, int port) override {
    snd_seq_client_info_t* clientInfo = nullptr;
    snd_seq_port_info_t* portInfo = nullptr;
    snd_seq_client_info_alloca(&clientInfo);
    snd_seq_port_info_alloca(&portInfo);
    if (snd_seq_get_any_client_info(seq_, client, clientInfo) < 0 ||
        snd_seq_get_any_port_info(seq_, client, port, portInfo) < 0)
      return std::nullopt;
    return portOf(clientInfo, portInfo);
  }

  // Subscribes our port to the given one; false when ALSA refuses.
  bool connect(const MidiPort& port) override {
    return snd_seq_connect_from(seq_, port_, port.client, port.port) >= 0;
  }

 private:
  // Starting from port -1, query_next_port visits each port of the client in turn.
  void portsOf(snd_seq_client_info_t* client, std::vector<MidiPort>& found) {
    snd_seq_port_info_t* port = nullptr;
    snd_seq_port_info_alloca(&port);
    snd_seq_port_info_set_client(port, snd_seq_client_info_get_client(client));
    snd_seq_port_info_set_port(port, -1);
    while (snd_seq_query_next_port(seq_, port) >= 0) found.push_back(portOf(client, port));
  }

  // A port counts as readable only when it has both the READ and the SUBS_READ capabilities.
  static MidiPort portOf(snd_seq_client_info_t* client, const snd_seq_port_info_t* port) {
    const unsigned int wanted = SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ;
    return {snd_seq_port_info_get_client(port), snd_seq_port_info_get_port(port),
            snd_seq_client_info_get_name(client), snd_seq_port_info_get_name(port),
            (snd_seq_port_info_get_capability(port) & wanted) == wanted};
  }

  snd_seq_t* seq_;
  int port_;
};

class AlsaMidiSource final : public MidiSource {
 public:
  explicit AlsaMidiSource(const char* clientName) {
    snd_lib_error_set_handler(quiet);
    // Duplex: starting the queue is an event the client sends.
    if (snd_seq_open(&seq_, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK) < 0) {
      // A null seq_ tells the destructor that nothing is open.
      seq_ = nullptr;
      why_ = "no ALSA sequencer";
      return;
    }
    snd_seq_set_client_name(seq_, clientName);
    queue_ = snd_seq_alloc_named_queue(seq_, clientName);
    snd_seq_port_info_t* info = nullptr;
    snd_seq_port_info_alloca(&info);
    snd_seq_port_info_set_name(info, "tasto");
    snd_seq_port_info_set_capability(info, SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE);
    snd_seq_port_info_set_type(info,
                               SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    // Each event is stamped on arrival in real time, not when it is read.
    snd_seq_port_info_set_timestamping(info, 1);
    snd_seq_port_info_set_timestamp_real(info, 1);
    snd_seq_port_info_set_timestamp_queue(info, queue_);
    // On any of these failures the client stays open until the destructor, but inputs_ stays
    // empty, so available() is false and description() gives why_.
    if (queue_ < 0 || snd_seq_create_port(seq_, info) < 0 ||
        snd_seq_start_queue(seq_, queue_, nullptr) < 0 || snd_seq_drain_output(seq_) < 0) {
      why_ = "no ALSA sequencer port";
      return;
    }
    port_ = snd_seq_port_info_get_port(info);
    // Clients and ports coming and going are announced on the system's port.
    snd_seq_connect_from(seq_, port_, SND_SEQ_CLIENT_SYSTEM, SND_SEQ_PORT_SYSTEM_ANNOUNCE);
    directory_.emplace(seq_, port_);
    // MidiInputs gets our own client number along with the directory.
    inputs_.emplace(*directory_, snd_seq_client_id(seq_));
    // Connects the ports already present at construction; later ones arrive through announcements.
    inputs_->connectAll();
  }
  ~AlsaMidiSource() override {
    if (seq_ != nullptr) snd_seq_close(seq_);
  }
  AlsaMidiSource(const AlsaMidiSource&) = delete;
  AlsaMidiSource& operator=(const AlsaMidiSource&) = delete;

  // Available only when inputs exist and hold at least one port.
  bool available() const override { return inputs_ && !inputs_->empty(); }
  std::string description() const override {
    if (!inputs_) return why_;
    return available() ? inputs_->description() : "no MIDI input port";
  }

  // Only the first poll descriptor is asked for; -1 without inputs or when none is given.
  int descriptor() const override {
    if (!inputs_) return -1;
    pollfd fd{};
    return snd_seq_poll_descriptors(seq_, &fd, 1, POLLIN) == 1 ? fd.fd : -1;
  }

  std::vector<MidiEvent> take() override {
    std::vector<MidiEvent> events;
    if (!inputs_) return events;
    snd_seq_event_t* event = nullptr;
    // Reads until input reports failure, as it does in non-blocking mode once nothing is pending,
    // or gives no event.
    while (snd_seq_event_input(seq_, &event) >= 0 && event != nullptr) {
      if (event->type == SND_SEQ_EVENT_NOTEON) {
        // A note on of velocity 0 is a note off.
        events.emplace_back(
            MidiNote{event->data.note.note, event->data.note.velocity > 0, msOf(*event)});
      } else if (event->type == SND_SEQ_EVENT_NOTEOFF) {
        events.emplace_back(MidiNote{event->data.note.note, false, msOf(*event)});
      } else if (const std::optional<MidiAnnounce> what = announcementOf(*event)) {
        // A change is reported only when MidiInputs says the announcement altered its ports.
        if (inputs_->announce(*what, event->data.addr.client, event->data.addr.port))
          events.emplace_back(MidiInputsChanged{msOf(*event)});
      }
      event = nullptr;
    }
    return events;
  }

 private:
  snd_seq_t* seq_ = nullptr;
  int queue_ = -1;
  int port_ = -1;
  std::optional<AlsaPortDirectory> directory_;
  std::optional<MidiInputs> inputs_;
  std::string why_;
};

}  // namespace

// Always returns a source, even without a sequencer; callers check available().
std::unique_ptr<MidiSource> openAlsaMidiSource(const char* clientName) {
  return std::make_unique<AlsaMidiSource>(clientName);
}

}  // namespace tikora
