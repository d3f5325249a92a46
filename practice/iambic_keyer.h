#pragma once

#include <array>
#include <vector>

namespace tikora {

enum class Paddle { Dot, Dash };

// Mode A ends with the element that sounds when both paddles are let go;
// mode B sends one more, the other element, when they were squeezed while
// it sounded.
enum class IambicMode { A, B };

// The key going down or up, at a time in milliseconds.
struct KeyTransition {
  double ms;
  bool down;
};

// An iambic keyer: two paddles make dots and dashes at a set speed. A paddle
// held repeats its element; both held alternate them. A paddle pressed while
// an element sounds, or during the silence that follows it, is remembered
// (dot and dash memory) and its element follows even if it was let go. The
// keyer has no clock of its own: it is told the time with every paddle
// event and whenever the caller wants the key transitions up to a time.
class IambicKeyer {
 public:
  IambicKeyer(double unitMs, IambicMode mode);

  void press(Paddle paddle, double ms);
  void release(Paddle paddle, double ms);
  // Runs the keyer up to `ms`.
  void advance(double ms);
  // The transitions made so far and not yet taken, in order.
  std::vector<KeyTransition> take();
  // When the keyer changes something next, given no paddle event; negative
  // when it waits for a paddle.
  double nextChangeMs() const;

  void setUnitMs(double unitMs) { unitMs_ = unitMs; }
  void setMode(IambicMode mode) { mode_ = mode; }
  double unitMs() const { return unitMs_; }

 private:
  void start(Paddle paddle, double ms);
  double elementEnd() const;

  double unitMs_;
  IambicMode mode_;
  std::array<bool, 2> held_{};
  std::array<bool, 2> memory_{};
  bool sounding_ = false;  // an element (and its silence) is under way
  bool toneOff_ = false;   // its tone has ended
  Paddle element_ = Paddle::Dot;
  double start_ = 0;
  std::vector<KeyTransition> out_;
};

}  // namespace tikora
