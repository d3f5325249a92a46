/*
 * Drives MidiKeyMapper with sequences of note on and off messages and checks the key actions it
 * returns. play() writes each action as a short token and advances the time by 10 ms per note, so
 * each action must carry its note's time. In the table, a first note acts as a straight key, a
 * second different note turns the two into paddles with the lower one as the dot, and any further
 * note is ignored. release() is then checked to lift what is held and forget both notes.
 */
#include "midi_key_mapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tikora {
namespace {

struct NoteIn {
  int note;
  bool on;
};

// Actions as text: "S+" straight key down, "D-" dot paddle up, "A+" dash.
std::string play(const std::vector<NoteIn>& notes) {
  MidiKeyMapper mapper;
  std::string out;
  double ms = 0;
  for (const NoteIn& n : notes) {
    // One note may return several actions, or none for a repeated on or a stray off.
    for (const MidiKeyAction& a : mapper.note(n.note, n.on, ms)) {
      if (!out.empty()) out += ' ';
      out += !a.paddles ? 'S' : a.paddle == Paddle::Dot ? 'D' : 'A';
      out += a.down ? '+' : '-';
      EXPECT_EQ(a.ms, ms);
    }
    ms += 10;
  }
  return out;
}

struct MapperCase {
  const char* name;
  std::vector<NoteIn> notes;
  const char* actions;
};

class MidiKeyMapping : public testing::TestWithParam<MapperCase> {};

TEST_P(MidiKeyMapping, FollowsTheTable) { EXPECT_EQ(play(GetParam().notes), GetParam().actions); }

INSTANTIATE_TEST_SUITE_P(
    Table, MidiKeyMapping,
    testing::Values(
        MapperCase{"one_note_is_a_straight_key",
                   {{60, true}, {60, false}, {60, true}, {60, false}},
                   "S+ S- S+ S-"},
        MapperCase{"repeated_on_and_stray_off_change_nothing",
                   {{60, false}, {60, true}, {60, true}, {60, false}, {60, false}},
                   "S+ S-"},
        MapperCase{"two_notes_are_paddles_lower_dot",
                   {{62, true}, {62, false}, {60, true}, {60, false}, {62, true}, {62, false}},
                   "S+ S- D+ D- A+ A-"},
        MapperCase{"a_held_straight_key_goes_on_as_its_paddle",
                   {{60, true}, {64, true}, {60, false}, {64, false}},
                   "S+ S- D+ A+ D- A-"},
        MapperCase{
            "a_third_note_is_ignored",
            {{60, true}, {60, false}, {61, true}, {61, false}, {70, true}, {70, false}, {61, true}},
            "S+ S- A+ A- A+"}),
    [](const testing::TestParamInfo<MapperCase>& info) { return std::string(info.param.name); });

// An adapter pulled out: what it held goes up at that time, and the next
// adapter's notes are read as if none had come before.
TEST(MidiKeyMapper, ReleaseLetsGoAndForgetsTheNotes) {
  struct Case {
    std::vector<NoteIn> before;
    std::vector<MidiKeyAction> released;
  };
  const Case cases[] = {
      {{}, {}},
      {{{60, true}, {60, false}}, {}},
      {{{60, true}}, {{false, Paddle::Dot, false, 500}}},
      {{{60, true}, {62, true}},
       {{true, Paddle::Dot, false, 500}, {true, Paddle::Dash, false, 500}}},
      {{{60, true}, {60, false}, {62, true}}, {{true, Paddle::Dash, false, 500}}},
  };
  for (const Case& c : cases) {
    MidiKeyMapper mapper;
    for (const NoteIn& n : c.before) mapper.note(n.note, n.on, 0);
    // Only held keys come up, each at the release's time 500; a held straight key and two held
    // paddles are both covered.
    EXPECT_EQ(mapper.release(500), c.released);
    // After the release the mapper is back in straight-key mode, so a second release has nothing
    // to lift.
    EXPECT_FALSE(mapper.paddles());
    EXPECT_TRUE(mapper.release(600).empty());
    // A note never played before is a straight key again.
    const std::vector<MidiKeyAction> down{{false, Paddle::Dot, true, 700}};
    EXPECT_EQ(mapper.note(72, true, 700), down);
  }
}

}  // namespace
}  // namespace tikora
