// The ALSA sequencer source as the practice window opens it. Where the
// machine has no sequencer (/dev/snd/seq), the source must say so and give
// nothing, without a word on stderr; where it has one, a second client
// plays notes and the source must hear them, stamped on arrival, whether
// that client was there before the source or plugged in after it, and must
// drop it when it goes.
#include "alsa_midi_source.h"

#include <alsa/asoundlib.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <variant>

namespace tikora {
namespace {

bool haveSequencer() { return access("/dev/snd/seq", R_OK | W_OK) == 0; }

// A key adapter: a client of its own with one readable port.
class Adapter {
 public:
  Adapter() {
    if (snd_seq_open(&seq_, "default", SND_SEQ_OPEN_OUTPUT, 0) < 0) {
      seq_ = nullptr;
      return;
    }
    snd_seq_set_client_name(seq_, "tikora-test-adapter");
    port_ = snd_seq_create_simple_port(seq_, "tasto",
                                       SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
                                       SND_SEQ_PORT_TYPE_MIDI_GENERIC);
  }
  ~Adapter() { unplug(); }
  Adapter(const Adapter&) = delete;
  Adapter& operator=(const Adapter&) = delete;

  bool ready() const { return seq_ != nullptr && port_ >= 0; }
  bool play(int note, bool on) {
    snd_seq_event_t event;
    snd_seq_ev_clear(&event);
    snd_seq_ev_set_source(&event, port_);
    snd_seq_ev_set_subs(&event);
    snd_seq_ev_set_direct(&event);
    on ? snd_seq_ev_set_noteon(&event, 0, note, 100) : snd_seq_ev_set_noteoff(&event, 0, note, 0);
    return snd_seq_event_output_direct(seq_, &event) >= 0;
  }
  void unplug() {
    if (seq_ != nullptr) snd_seq_close(seq_);
    seq_ = nullptr;
  }

 private:
  snd_seq_t* seq_ = nullptr;
  int port_ = -1;
};

// Reads the source until `done` says so; gives up after a while of silence.
std::vector<MidiEvent> readUntil(MidiSource& source,
                                 const std::function<bool(const std::vector<MidiEvent>&)>& done) {
  std::vector<MidiEvent> events;
  pollfd fd{source.descriptor(), POLLIN, 0};
  while (!done(events) && poll(&fd, 1, 5000) == 1) {
    for (const MidiEvent& e : source.take()) events.push_back(e);
  }
  return events;
}

std::vector<MidiNote> notesOf(const std::vector<MidiEvent>& events) {
  std::vector<MidiNote> notes;
  for (const MidiEvent& e : events)
    if (const auto* n = std::get_if<MidiNote>(&e)) notes.push_back(*n);
  return notes;
}

bool changed(const std::vector<MidiEvent>& events) {
  for (const MidiEvent& e : events)
    if (std::holds_alternative<MidiInputsChanged>(e)) return true;
  return false;
}

bool listensToAdapter(const MidiSource& source) {
  return source.description().find("tikora-test-adapter:tasto") != std::string::npos;
}

// A note on, a pause, a note off: both arrive, stamped at least the pause
// apart.
void expectAKeyPress(MidiSource& source, Adapter& adapter) {
  ASSERT_TRUE(adapter.play(60, true));
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  ASSERT_TRUE(adapter.play(60, false));
  const std::vector<MidiNote> notes = notesOf(
      readUntil(source, [](const std::vector<MidiEvent>& e) { return notesOf(e).size() >= 2; }));
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0], (MidiNote{60, true, notes[0].ms}));
  EXPECT_EQ(notes[1], (MidiNote{60, false, notes[1].ms}));
  EXPECT_GE(notes[1].ms - notes[0].ms, 30);
}

TEST(AlsaMidiSource, WithoutASequencerItIsQuietlyUnavailable) {
  if (haveSequencer()) GTEST_SKIP() << "this machine has an ALSA sequencer";
  testing::internal::CaptureStderr();
  const std::unique_ptr<MidiSource> source = openAlsaMidiSource("tikora-test");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(source->available());
  EXPECT_EQ(source->description(), "no ALSA sequencer");
  EXPECT_EQ(source->descriptor(), -1);
  EXPECT_TRUE(source->take().empty());
}

TEST(AlsaMidiSource, HearsTheNotesOfAnAdapterThereBeforeIt) {
  if (!haveSequencer()) GTEST_SKIP() << "no ALSA sequencer (/dev/snd/seq) on this machine";
  Adapter adapter;
  ASSERT_TRUE(adapter.ready());
  const std::unique_ptr<MidiSource> source = openAlsaMidiSource("tikora-test");
  ASSERT_TRUE(source->available()) << source->description();
  EXPECT_TRUE(listensToAdapter(*source)) << source->description();
  expectAKeyPress(*source, adapter);
}

TEST(AlsaMidiSource, TakesAnAdapterPluggedInLaterAndDropsItWhenItGoes) {
  if (!haveSequencer()) GTEST_SKIP() << "no ALSA sequencer (/dev/snd/seq) on this machine";
  const std::unique_ptr<MidiSource> source = openAlsaMidiSource("tikora-test");
  ASSERT_GE(source->descriptor(), 0) << source->description();
  ASSERT_FALSE(listensToAdapter(*source)) << source->description();

  Adapter adapter;
  ASSERT_TRUE(adapter.ready());
  readUntil(*source, [&](const std::vector<MidiEvent>& e) {
    return changed(e) && listensToAdapter(*source);
  });
  ASSERT_TRUE(listensToAdapter(*source)) << source->description();
  EXPECT_TRUE(source->available());
  expectAKeyPress(*source, adapter);

  adapter.unplug();
  const std::vector<MidiEvent> gone = readUntil(*source, [&](const std::vector<MidiEvent>& e) {
    return changed(e) && !listensToAdapter(*source);
  });
  EXPECT_TRUE(changed(gone));
  EXPECT_FALSE(listensToAdapter(*source)) << source->description();
}

}  // namespace
}  // namespace tikora
