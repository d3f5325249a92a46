#include "alsa_midi_source.h"

#include <alsa/asoundlib.h>

#include <string>

namespace tikora {
namespace {

// ALSA writes its own complaints to stderr; a missing sequencer is no error.
void quiet(const char*, int, const char*, int, const char*, ...) {}

class AlsaMidiSource final : public MidiSource {
 public:
  explicit AlsaMidiSource(const char* clientName) {
    snd_lib_error_set_handler(quiet);
    if (snd_seq_open(&seq_, "default", SND_SEQ_OPEN_INPUT, SND_SEQ_NONBLOCK) < 0) {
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
    if (queue_ < 0 || snd_seq_create_port(seq_, info) < 0) {
      why_ = "no ALSA sequencer port";
      return;
    }
    port_ = snd_seq_port_info_get_port(info);
    snd_seq_start_queue(seq_, queue_, nullptr);
    snd_seq_drain_output(seq_);
    connectAll();
  }
  ~AlsaMidiSource() override {
    if (seq_ != nullptr) snd_seq_close(seq_);
  }
  AlsaMidiSource(const AlsaMidiSource&) = delete;
  AlsaMidiSource& operator=(const AlsaMidiSource&) = delete;

  bool available() const override { return port_ >= 0 && !inputs_.empty(); }
  std::string description() const override { return available() ? inputs_ : why_; }

  int descriptor() const override {
    if (!available()) return -1;
    pollfd fd{};
    return snd_seq_poll_descriptors(seq_, &fd, 1, POLLIN) == 1 ? fd.fd : -1;
  }

  std::vector<MidiNote> take() override {
    std::vector<MidiNote> notes;
    if (!available()) return notes;
    snd_seq_event_t* event = nullptr;
    while (snd_seq_event_input(seq_, &event) >= 0 && event != nullptr) {
      const double ms = 1000.0 * event->time.time.tv_sec + event->time.time.tv_nsec / 1e6;
      if (event->type == SND_SEQ_EVENT_NOTEON) {
        // A note on of velocity 0 is a note off.
        notes.push_back({event->data.note.note, event->data.note.velocity > 0, ms});
      } else if (event->type == SND_SEQ_EVENT_NOTEOFF) {
        notes.push_back({event->data.note.note, false, ms});
      }
      event = nullptr;
    }
    return notes;
  }

 private:
  // Every readable port of every client but the system's and ours.
  void connectAll() {
    snd_seq_client_info_t* client = nullptr;
    snd_seq_port_info_t* port = nullptr;
    snd_seq_client_info_alloca(&client);
    snd_seq_port_info_alloca(&port);
    const int self = snd_seq_client_id(seq_);
    snd_seq_client_info_set_client(client, -1);
    while (snd_seq_query_next_client(seq_, client) >= 0) {
      const int id = snd_seq_client_info_get_client(client);
      if (id == SND_SEQ_CLIENT_SYSTEM || id == self) continue;
      snd_seq_port_info_set_client(port, id);
      snd_seq_port_info_set_port(port, -1);
      while (snd_seq_query_next_port(seq_, port) >= 0) {
        const unsigned int caps = snd_seq_port_info_get_capability(port);
        const unsigned int wanted = SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ;
        if ((caps & wanted) != wanted) continue;
        if (snd_seq_connect_from(seq_, port_, id, snd_seq_port_info_get_port(port)) < 0) continue;
        if (!inputs_.empty()) inputs_ += ", ";
        inputs_ += snd_seq_client_info_get_name(client);
        inputs_ += ":";
        inputs_ += snd_seq_port_info_get_name(port);
      }
    }
    if (inputs_.empty()) why_ = "no MIDI input port";
  }

  snd_seq_t* seq_ = nullptr;
  int queue_ = -1;
  int port_ = -1;
  std::string inputs_;
  std::string why_;
};

}  // namespace

std::unique_ptr<MidiSource> openAlsaMidiSource(const char* clientName) {
  return std::make_unique<AlsaMidiSource>(clientName);
}

}  // namespace tikora
