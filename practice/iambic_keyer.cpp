/*
 * Turns paddle presses and releases into key-down and key-up transitions, with no clock of its
 * own: only the times the caller passes in drive it. Every press and release first runs advance up
 * to its time, so elements that end earlier are closed and their successors started in order.
 * start opens an element and queues its key-down. advance queues the matching key-up, then waits
 * one unit of silence and picks the next element from held_ and memory_. Transitions wait in out_
 * until take hands them over.
 */
#include "iambic_keyer.h"

namespace tikora {
namespace {

std::size_t indexOf(Paddle paddle) { return paddle == Paddle::Dot ? 0 : 1; }
Paddle other(Paddle paddle) { return paddle == Paddle::Dot ? Paddle::Dash : Paddle::Dot; }

}  // namespace

IambicKeyer::IambicKeyer(double unitMs, IambicMode mode) : unitMs_(unitMs), mode_(mode) {}

double IambicKeyer::elementEnd() const {
  // A dot lasts one unit and a dash three: at unitMs_ 60, a dash started at 1000 ends at 1180.
  return start_ + (element_ == Paddle::Dot ? 1 : 3) * unitMs_;
}

void IambicKeyer::start(Paddle paddle, double ms) {
  sounding_ = true;
  toneOff_ = false;
  element_ = paddle;
  start_ = ms;
  memory_[indexOf(paddle)] = false;
  // A squeeze while the element starts: in mode B the other element follows
  // even if both paddles are let go before this one ends.
  if (mode_ == IambicMode::B && held_[indexOf(other(paddle))])
    memory_[indexOf(other(paddle))] = true;
  out_.push_back({ms, true});
}

void IambicKeyer::advance(double ms) {
  while (sounding_) {
    if (!toneOff_) {
      if (elementEnd() > ms) return;
      out_.push_back({elementEnd(), false});
      toneOff_ = true;
    }
    // The next element starts exactly one unit after the tone ends, not at ms, so late calls still
    // keep every element on the unit grid.
    const double end = elementEnd() + unitMs_;
    if (end > ms) return;
    sounding_ = false;
    // The other element first: it alternates, or was remembered.
    const Paddle next = other(element_);
    if (memory_[indexOf(next)] || held_[indexOf(next)]) {
      start(next, end);
    } else if (memory_[indexOf(element_)] || held_[indexOf(element_)]) {
      start(element_, end);
    }
  }
}

void IambicKeyer::press(Paddle paddle, double ms) {
  advance(ms);
  if (held_[indexOf(paddle)]) return;  // auto-repeat
  held_[indexOf(paddle)] = true;
  if (sounding_) {
    memory_[indexOf(paddle)] = true;
  } else {
    start(paddle, ms);
  }
}

void IambicKeyer::release(Paddle paddle, double ms) {
  advance(ms);
  held_[indexOf(paddle)] = false;
}

std::vector<KeyTransition> IambicKeyer::take() {
  std::vector<KeyTransition> taken;
  taken.swap(out_);
  return taken;
}

double IambicKeyer::nextChangeMs() const {
  if (!sounding_) return -1;
  return toneOff_ ? elementEnd() + unitMs_ : elementEnd();
}

}  // namespace tikora
