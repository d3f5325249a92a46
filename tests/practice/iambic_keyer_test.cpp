/*
 * Tests the iambic keyer by feeding it timed paddle presses and releases and reading back the
 * key-down and key-up transitions it queues. The play helper scales event times from units to
 * milliseconds with kUnit and advances the keyer to each change it reports until none is left. It
 * then pairs the transitions into sent elements, each down followed by an up lasting one unit for
 * a dot or three for a dash. The table test plays the same events in mode A and mode B, each time
 * with a fresh keyer. The second test checks that take hands over a transition only once advance
 * has reached its time, stamped with its due time even when advance comes late.
 */
#include "iambic_keyer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tikora {
namespace {

// Milliseconds per unit: a release at 0.5 units is sent as 50 ms, and a key held down for 300 ms
// reads back as 3 units, a dash.
constexpr double kUnit = 100;

struct PaddleEvent {
  double at;    // units
  char paddle;  // '.' dot, '-' dash
  bool press;
};

struct Sent {
  double at;  // units
  char element;
  bool operator==(const Sent&) const = default;
};

// Lets gtest print a mismatched element as its sign and start, such as "-@2".
std::ostream& operator<<(std::ostream& out, const Sent& sent) {
  return out << sent.element << '@' << sent.at;
}

// Runs the paddle events through a keyer, then lets it run out, and reads
// its transitions back as elements: each must go down and up again.
std::vector<Sent> play(IambicMode mode, const std::vector<PaddleEvent>& events) {
  IambicKeyer keyer(kUnit, mode);
  for (const PaddleEvent& e : events) {
    const Paddle paddle = e.paddle == '.' ? Paddle::Dot : Paddle::Dash;
    e.press ? keyer.press(paddle, e.at * kUnit) : keyer.release(paddle, e.at * kUnit);
  }
  while (keyer.nextChangeMs() >= 0) keyer.advance(keyer.nextChangeMs());
  std::vector<Sent> sent;
  const std::vector<KeyTransition> transitions = keyer.take();
  // An odd count would mean the keyer left the key down after running out.
  EXPECT_EQ(transitions.size() % 2, 0u);
  for (std::size_t i = 0; i + 1 < transitions.size(); i += 2) {
    EXPECT_TRUE(transitions[i].down);
    EXPECT_FALSE(transitions[i + 1].down);
    // With whole-unit timing the division is exact; anything other than 1 or 3 is reported with
    // its value.
    const double units = (transitions[i + 1].ms - transitions[i].ms) / kUnit;
    EXPECT_TRUE(units == 1 || units == 3) << units;
    // The start is kept in units: a down at 200 ms becomes 2.
    sent.push_back({transitions[i].ms / kUnit, units == 1 ? '.' : '-'});
  }
  return sent;
}

TEST(IambicKeyer, ModesAAndBAndTheMemoriesFollowTheTable) {
  struct Case {
    const char* name;
    std::vector<PaddleEvent> events;
    std::vector<Sent> modeA;
    std::vector<Sent> modeB;
  };
  // Times are in units. In mode B, letting go of a squeeze adds one more element of the other
  // kind: dash at 2 sounds to 5, silence to 6, then the extra dot at 6.
  const std::vector<Case> cases = {
      {"a dot tapped", {{0, '.', true}, {0.5, '.', false}}, {{0, '.'}}, {{0, '.'}}},
      {"the dot paddle held repeats dots",
       {{0, '.', true}, {4.5, '.', false}},
       {{0, '.'}, {2, '.'}, {4, '.'}},
       {{0, '.'}, {2, '.'}, {4, '.'}}},
      {"the dash paddle held for less than a dash and its silence",
       {{0, '-', true}, {3.5, '-', false}},
       {{0, '-'}},
       {{0, '-'}}},
      {"squeezed, both let go while the dash sounds",
       {{0, '.', true}, {0.5, '-', true}, {2.5, '.', false}, {2.5, '-', false}},
       {{0, '.'}, {2, '-'}},
       {{0, '.'}, {2, '-'}, {6, '.'}}},
      {"squeezed longer, let go during the second dot",
       {{0, '.', true}, {0.2, '-', true}, {6.5, '.', false}, {6.5, '-', false}},
       {{0, '.'}, {2, '-'}, {6, '.'}},
       {{0, '.'}, {2, '-'}, {6, '.'}, {8, '-'}}},
      {"squeezed dash first, let go during the dot",
       {{0, '-', true}, {1, '.', true}, {4.5, '-', false}, {4.5, '.', false}},
       {{0, '-'}, {4, '.'}},
       {{0, '-'}, {4, '.'}, {6, '-'}}},
      {"dash memory: the dash paddle tapped while a dot sounds",
       {{0, '.', true}, {0.3, '-', true}, {0.6, '-', false}, {0.8, '.', false}},
       {{0, '.'}, {2, '-'}},
       {{0, '.'}, {2, '-'}}},
      {"dot memory: the dot paddle tapped while a dash sounds",
       {{0, '-', true}, {1, '.', true}, {1.5, '.', false}, {2, '-', false}},
       {{0, '-'}, {4, '.'}},
       {{0, '-'}, {4, '.'}}},
      {"a dot tapped again in the silence after a dot",
       {{0, '.', true}, {0.5, '.', false}, {1.5, '.', true}, {1.8, '.', false}},
       {{0, '.'}, {2, '.'}},
       {{0, '.'}, {2, '.'}}},
      {"after a pause the next element starts with its press",
       {{0, '.', true}, {0.5, '.', false}, {5, '-', true}, {6, '-', false}},
       {{0, '.'}, {5, '-'}},
       {{0, '.'}, {5, '-'}}},
      {"an auto-repeated press changes nothing",
       {{0, '.', true}, {0.5, '.', true}, {0.8, '.', false}},
       {{0, '.'}},
       {{0, '.'}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(play(IambicMode::A, c.events), c.modeA) << "mode A";
    EXPECT_EQ(play(IambicMode::B, c.events), c.modeB) << "mode B";
  }
}

TEST(IambicKeyer, GivesEachTransitionWhenItsTimeComesAndNotBefore) {
  IambicKeyer keyer(kUnit, IambicMode::A);
  keyer.press(Paddle::Dash, 1000);
  EXPECT_EQ(keyer.take().size(), 1u);  // down at once
  // A dash pressed at 1000 lasts three units, so it goes up at 1300, and its one-unit silence ends
  // at 1400.
  EXPECT_EQ(keyer.nextChangeMs(), 1300);
  keyer.advance(1299);
  EXPECT_TRUE(keyer.take().empty());
  keyer.advance(1300);
  const std::vector<KeyTransition> up = keyer.take();
  ASSERT_EQ(up.size(), 1u);
  EXPECT_FALSE(up[0].down);
  EXPECT_EQ(up[0].ms, 1300);
  EXPECT_EQ(keyer.nextChangeMs(), 1400);
  // Held on: the next dash starts when the silence ends, even when the
  // keyer is told late.
  keyer.advance(1550);
  const std::vector<KeyTransition> next = keyer.take();
  ASSERT_EQ(next.size(), 1u);
  EXPECT_TRUE(next[0].down);
  EXPECT_EQ(next[0].ms, 1400);
  keyer.release(Paddle::Dash, 1600);
  keyer.advance(5000);
  // After the release at 1600, only the up of the dash that started at 1400 is left; a negative
  // next change means nothing more is pending.
  EXPECT_EQ(keyer.take().size(), 1u);
  EXPECT_LT(keyer.nextChangeMs(), 0);
}

}  // namespace
}  // namespace tikora
