/*
 * Turns key and mouse events on a focusable frame into straight-key or paddle signals, each
 * carrying its event's timestamp. handleKey decides whether a key belongs to the chosen input. A
 * release is held in heldRelease_ for kRepeatWaitMs and dropped if a press of the same key with
 * the same timestamp follows, which removes unmarked X11 auto-repeat. Other events flush the held
 * release first, so edges reach listeners in order. While keysToLearn_ is above zero, presses go
 * to learn instead, and losing the focus ends learning and emits released.
 */
#include "key_pad.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>

namespace tikora {
namespace {

// The window system's names of the two Ctrl keys (X11 keysyms, which Qt
// gives on X11 and Wayland alike).
constexpr quint32 kLeftCtrl = 0xffe3;
constexpr quint32 kRightCtrl = 0xffe4;
// How long a release waits for the press of an auto-repeat: X11 sends both
// at once, so the press is always in by then.
constexpr int kRepeatWaitMs = 5;

// The keys whose left and right ones Qt names alike.
bool sided(int key) {
  // Only these four keys are told apart by side, through their native symbol.
  return key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt ||
         key == Qt::Key_Meta;
}

bool isKey(const PaddleKey& paddle, int key, quint32 nativeKey) {
  // For any other key the native symbol is not compared, so "Z" matches on its Qt key alone.
  return paddle.key == key && (!sided(key) || paddle.nativeKey == nativeKey);
}

}  // namespace

QString paddleKeyName(const PaddleKey& key) {
  if (sided(key.key)) {
    const QString name = QKeySequence(key.key).toString(QKeySequence::NativeText);
    // X11's symbols of the left keys are odd, those of the right ones even.
    return (key.nativeKey % 2 == 1 ? KeyPad::tr("%1 sinistro") : KeyPad::tr("%1 destro")).arg(name);
  }
  return QKeySequence(key.key).toString(QKeySequence::NativeText);
}

KeyPad::KeyPad(QWidget* parent) : QFrame(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setFrameShape(QFrame::StyledPanel);
  setMinimumHeight(60);
  releaseTimer_.setSingleShot(true);
  // A precise single-shot timer lets the held release go out about 5 ms after it came.
  releaseTimer_.setTimerType(Qt::PreciseTimer);
  releaseTimer_.setInterval(kRepeatWaitMs);
  connect(&releaseTimer_, &QTimer::timeout, this, &KeyPad::passHeldRelease);
}

void KeyPad::learnPaddleKeys() {
  // Counts the keys still awaited: 2 for the dot paddle, then 1 for the dash.
  keysToLearn_ = 2;
  emit paddleKeyWanted(Paddle::Dot);
}

void KeyPad::learn(const KeyEdge& edge) {
  const PaddleKey key{edge.key, edge.nativeKey};
  if (keysToLearn_ == 2) {
    learnt_.dot = key;
    keysToLearn_ = 1;
    emit paddleKeyWanted(Paddle::Dash);
  } else if (!(key == learnt_.dot)) {
    learnt_.dash = key;
    // The keys are committed only once both are learnt, so giving up earlier leaves paddleKeys_ as
    // it was.
    paddleKeys_ = learnt_;
    keysToLearn_ = 0;
    emit paddleKeysLearnt();
  }
}

// With pass false it only answers whether the key belongs to the input; keyReleaseEvent uses this
// before holding a release.
bool KeyPad::handleKey(const KeyEdge& edge, bool down, bool pass) {
  const bool ctrl = edge.key == Qt::Key_Control;
  const bool left = ctrl && edge.nativeKey == kLeftCtrl;
  const bool right = ctrl && edge.nativeKey == kRightCtrl;
  const bool dot = isKey(paddleKeys_.dot, edge.key, edge.nativeKey);
  const bool dash = isKey(paddleKeys_.dash, edge.key, edge.nativeKey);
  switch (input_) {
    case KeyInput::SpaceKey:
      if (edge.key != Qt::Key_Space) return false;
      break;
    case KeyInput::LeftCtrlKey:
      if (!left) return false;
      break;
    case KeyInput::RightCtrlKey:
      if (!right) return false;
      break;
    case KeyInput::Paddles:
      if (!dot && !dash) return false;
      // If one key were both dot and dash, it would key the dot.
      if (pass) emit paddle(dot ? Paddle::Dot : Paddle::Dash, down, edge.ms);
      return true;
  }
  if (pass) emit straightKey(down, edge.ms);
  return true;
}

void KeyPad::passHeldRelease() {
  releaseTimer_.stop();
  if (!heldRelease_) return;
  const KeyEdge edge = *heldRelease_;
  // The release is cleared before it is handled, so it can never be passed twice.
  heldRelease_.reset();
  handleKey(edge, false, true);
}

void KeyPad::keyPressEvent(QKeyEvent* event) {
  if (event->isAutoRepeat()) return event->accept();
  const KeyEdge edge{event->key(), event->nativeVirtualKey(),
                     static_cast<double>(event->timestamp())};
  // Only an exact match of key, native symbol and timestamp counts as a repeat.
  if (heldRelease_ && heldRelease_->key == edge.key && heldRelease_->nativeKey == edge.nativeKey &&
      heldRelease_->ms == edge.ms) {
    // The key is still held: the release and this press are a repeat.
    heldRelease_.reset();
    releaseTimer_.stop();
    return event->accept();
  }
  // A different press first lets out the held release, so that release is emitted before this
  // press.
  passHeldRelease();
  if (keysToLearn_ > 0) {
    const int key = event->key();
    if (key == Qt::Key_Escape) {
      keysToLearn_ = 0;
      emit paddleKeysLearnt();
    } else if (key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Return &&
               key != Qt::Key_Enter) {
      learn(edge);
    }
    return event->accept();
  }
  // Input keys are taken before the Enter check, so Enter finishes only when it is not keying.
  if (handleKey(edge, true, true)) return event->accept();
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    emit finishRequested();
    return event->accept();
  }
  QFrame::keyPressEvent(event);
}

void KeyPad::keyReleaseEvent(QKeyEvent* event) {
  if (event->isAutoRepeat()) return event->accept();
  const KeyEdge edge{event->key(), event->nativeVirtualKey(),
                     static_cast<double>(event->timestamp())};
  // Releases are swallowed while learning, since only presses are learnt.
  if (keysToLearn_ > 0) return event->accept();
  // Only releases of the input's own keys are held; any other key goes to QFrame.
  if (!handleKey(edge, false, false)) return QFrame::keyReleaseEvent(event);
  passHeldRelease();
  heldRelease_ = edge;
  releaseTimer_.start();
  event->accept();
}

void KeyPad::mouse(QMouseEvent* event, bool down) {
  // A mouse edge first lets out a held key release, keeping the order of edges.
  passHeldRelease();
  const double ms = static_cast<double>(event->timestamp());
  if (input_ == KeyInput::Paddles) {
    // With paddles the left button keys dots and the right button keys dashes; other buttons do
    // nothing. A straight key uses only the left button.
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
      emit paddle(event->button() == Qt::LeftButton ? Paddle::Dot : Paddle::Dash, down, ms);
    }
  } else if (event->button() == Qt::LeftButton) {
    emit straightKey(down, ms);
  }
  event->accept();
}

void KeyPad::mousePressEvent(QMouseEvent* event) {
  // Clicking takes the focus, so later key presses come here.
  setFocus(Qt::MouseFocusReason);
  mouse(event, true);
}

void KeyPad::mouseReleaseEvent(QMouseEvent* event) { mouse(event, false); }

void KeyPad::focusOutEvent(QFocusEvent* event) {
  passHeldRelease();
  if (keysToLearn_ > 0) {
    keysToLearn_ = 0;
    emit paddleKeysLearnt();
  }
  // Emitted on every focus loss, so listeners let go of any key still down.
  emit released();
  QFrame::focusOutEvent(event);
}

}  // namespace tikora
