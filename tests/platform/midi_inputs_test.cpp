// Which sequencer ports a MIDI source listens to, at the start and as
// clients and ports come and go, against a sequencer played by the test.
#include "midi_inputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tikora {
namespace {

// The client number that `MidiInputs` is told is its own; `kOwn` is a port of this client.
constexpr int kSelf = 130;

// A sequencer's ports held in a list; connecting fails for the ports named
// in `refused` and is counted.
class FakeDirectory final : public MidiPortDirectory {
 public:
  // A negative client lists every port; any other value lists only that client's ports, both in
  // list order.
  std::vector<MidiPort> ports(int client) override {
    std::vector<MidiPort> found;
    for (const MidiPort& p : all)
      if (client < 0 || p.client == client) found.push_back(p);
    return found;
  }
  // Yields nothing once `remove` has dropped the port, as a port announced after it has already
  // gone would be.
  std::optional<MidiPort> port(int client, int port) override {
    for (const MidiPort& p : all)
      if (p.client == client && p.port == port) return p;
    return std::nullopt;
  }
  // Every attempt is counted, refused ones too; a port is refused when its port name appears in
  // `refused`.
  bool connect(const MidiPort& port) override {
    ++connects;
    return std::find(refused.begin(), refused.end(), port.portName) == refused.end();
  }
  // A negative `port` removes every port of the client, as a client that has left would.
  void remove(int client, int port) {
    std::erase_if(
        all, [&](const MidiPort& p) { return p.client == client && (port < 0 || p.port == port); });
  }

  std::vector<MidiPort> all;
  std::vector<std::string> refused;
  int connects = 0;
};

// The last field marks a port as readable, as the cases use it: `kKeyOut` and `kSynth` cannot be
// read, and the "Late" port starts unreadable and is later read.
const MidiPort kSystemTimer{0, 0, "System", "Timer", true};
const MidiPort kOwn{kSelf, 0, "Tikora", "tasto", true};
const MidiPort kKey{24, 0, "USB Key", "MIDI 1", true};
const MidiPort kKeyOut{24, 1, "USB Key", "MIDI 2", false};
const MidiPort kSynth{128, 0, "Synth", "in", false};
const MidiPort kPaddles{131, 0, "Paddles", "out", true};
const MidiPort kThrough{14, 0, "Midi Through", "Midi Through Port-0", true};

// Of the seven ports, only `kKey` and `kPaddles` are taken. The system client, Midi Through, our
// own client and the two unreadable ports are never even tried, which is why `connects` is 2. The
// description joins "client:port" names with ", ". A refused port is left out of it, and an empty
// directory gives no inputs and an empty description.
TEST(MidiInputs, AtTheStartTakesEveryReadablePortOfAnotherClient) {
  FakeDirectory directory;
  directory.all = {kSystemTimer, kThrough, kKey, kKeyOut, kSynth, kOwn, kPaddles};
  MidiInputs inputs(directory, kSelf);
  inputs.connectAll();
  EXPECT_EQ(inputs.description(), "USB Key:MIDI 1, Paddles:out");
  EXPECT_EQ(directory.connects, 2);

  FakeDirectory refusing;
  refusing.all = directory.all;
  refusing.refused = {"MIDI 1"};
  MidiInputs some(refusing, kSelf);
  some.connectAll();
  EXPECT_EQ(some.description(), "Paddles:out");

  FakeDirectory empty;
  MidiInputs none(empty, kSelf);
  none.connectAll();
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(none.description(), "");
}

// One step: the sequencer's ports change (removed, then added), then it
// announces it.
struct Step {
  // A step removes ports first and adds `added` after, then announces `what` for `client` and
  // `port`. `changed` is the result that `announce` must return, and `inputs` the description
  // expected afterwards.
  std::vector<MidiPort> added;
  int removedClient = -1;
  int removedPort = -1;  // -1: the whole client
  MidiAnnounce what = MidiAnnounce::PortStart;
  int client = 0;
  int port = 0;
  bool changed = false;
  const char* inputs = "";
};

struct AnnounceCase {
  const char* name;
  std::vector<MidiPort> atStart;
  std::vector<Step> steps;
};

class MidiInputsAnnounced : public testing::TestWithParam<AnnounceCase> {};

TEST_P(MidiInputsAnnounced, FollowsThePortsThatComeAndGo) {
  FakeDirectory directory;
  directory.all = GetParam().atStart;
  MidiInputs inputs(directory, kSelf);
  inputs.connectAll();
  int index = 0;
  for (const Step& step : GetParam().steps) {
    SCOPED_TRACE("step " + std::to_string(index++));
    // Removing before adding lets a single step replace a port with a new form of itself, as the
    // "Late" case does when the port turns readable.
    if (step.removedClient >= 0) directory.remove(step.removedClient, step.removedPort);
    for (const MidiPort& p : step.added) directory.all.push_back(p);
    EXPECT_EQ(inputs.announce(step.what, step.client, step.port), step.changed);
    EXPECT_EQ(inputs.description(), step.inputs);
    EXPECT_EQ(inputs.empty(), std::string(step.inputs).empty());
  }
}

using A = MidiAnnounce;

// Key cases: a PortStart for a write-only port changes nothing. A ClientExit whose ports were
// already dropped returns false. A ClientStart takes the ports the client already has, so a later
// PortStart for one of them adds no duplicate. An announcement for a port that the directory no
// longer holds is ignored. Each case's `name` becomes the test's name.
INSTANTIATE_TEST_SUITE_P(
    Table, MidiInputsAnnounced,
    testing::Values(
        AnnounceCase{"a_key_plugged_in_then_out",
                     {kSystemTimer, kOwn},
                     {{{kKey, kKeyOut}, -1, -1, A::PortStart, 24, 0, true, "USB Key:MIDI 1"},
                      {{}, -1, -1, A::PortStart, 24, 1, false, "USB Key:MIDI 1"},
                      {{}, 24, 0, A::PortExit, 24, 0, true, ""},
                      {{}, 24, -1, A::ClientExit, 24, 0, false, ""}}},
        AnnounceCase{"a_client_gone_drops_all_its_ports",
                     {kKey, {24, 2, "USB Key", "MIDI 3", true}, kPaddles},
                     {{{}, 24, -1, A::ClientExit, 24, 0, true, "Paddles:out"}}},
        AnnounceCase{"a_client_start_takes_the_ports_it_already_has_once",
                     {},
                     {{{kPaddles}, -1, -1, A::ClientStart, 131, 0, true, "Paddles:out"},
                      {{}, -1, -1, A::PortStart, 131, 0, false, "Paddles:out"}}},
        AnnounceCase{"no_input_of_its_own_the_system_or_a_write_only_port",
                     {},
                     {{{kOwn}, -1, -1, A::PortStart, kSelf, 0, false, ""},
                      {{kSystemTimer}, -1, -1, A::PortStart, 0, 0, false, ""},
                      {{kSynth}, -1, -1, A::PortStart, 128, 0, false, ""},
                      {{}, -1, -1, A::ClientStart, 128, 0, false, ""}}},
        AnnounceCase{"a_port_gone_before_it_was_looked_at",
                     {},
                     {{{}, -1, -1, A::PortStart, 24, 0, false, ""},
                      {{}, -1, -1, A::PortExit, 24, 0, false, ""}}},
        AnnounceCase{
            "a_port_that_becomes_readable_is_taken",
            {{40, 0, "Late", "out", false}},
            {{{}, -1, -1, A::PortChange, 40, 0, false, ""},
             {{{40, 0, "Late", "out", true}}, 40, 0, A::PortChange, 40, 0, true, "Late:out"}}},
        AnnounceCase{"another_port_of_the_same_client_stays",
                     {kKey, {24, 2, "USB Key", "MIDI 3", true}},
                     {{{}, 24, 0, A::PortExit, 24, 0, true, "USB Key:MIDI 3"}}}),
    [](const testing::TestParamInfo<AnnounceCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tikora
