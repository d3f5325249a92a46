// The ALSA sequencer source as the practice window opens it. Where the
// machine has no sequencer (/dev/snd/seq), the source must say so and give
// nothing, without a word on stderr; where it has one, a second client
// plays a note and the source must hear it, stamped on arrival.
#include "alsa_midi_source.h"

#include <alsa/asoundlib.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <string>

namespace tikora {
namespace {

bool haveSequencer() { return access("/dev/snd/seq", R_OK | W_OK) == 0; }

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

TEST(AlsaMidiSource, HearsTheNotesOfAnotherClient) {
  if (!haveSequencer()) GTEST_SKIP() << "no ALSA sequencer (/dev/snd/seq) on this machine";
  snd_seq_t* player = nullptr;
  ASSERT_GE(snd_seq_open(&player, "default", SND_SEQ_OPEN_OUTPUT, 0), 0);
  snd_seq_set_client_name(player, "tikora-test-adapter");
  const int port = snd_seq_create_simple_port(player, "tasto",
                                              SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
                                              SND_SEQ_PORT_TYPE_MIDI_GENERIC);
  ASSERT_GE(port, 0);
  const std::unique_ptr<MidiSource> source = openAlsaMidiSource("tikora-test");
  ASSERT_TRUE(source->available()) << source->description();
  EXPECT_NE(source->description().find("tikora-test-adapter:tasto"), std::string::npos)
      << source->description();
  for (const bool on : {true, false}) {
    snd_seq_event_t event;
    snd_seq_ev_clear(&event);
    snd_seq_ev_set_source(&event, port);
    snd_seq_ev_set_subs(&event);
    snd_seq_ev_set_direct(&event);
    on ? snd_seq_ev_set_noteon(&event, 0, 60, 100) : snd_seq_ev_set_noteoff(&event, 0, 60, 0);
    ASSERT_GE(snd_seq_event_output_direct(player, &event), 0);
  }
  std::vector<MidiNote> notes;
  pollfd fd{source->descriptor(), POLLIN, 0};
  while (notes.size() < 2 && poll(&fd, 1, 5000) == 1) {
    for (const MidiNote& n : source->take()) notes.push_back(n);
  }
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].note, 60);
  EXPECT_TRUE(notes[0].on);
  EXPECT_EQ(notes[1].note, 60);
  EXPECT_FALSE(notes[1].on);
  EXPECT_LE(notes[0].ms, notes[1].ms);
  snd_seq_close(player);
}

}  // namespace
}  // namespace tikora
