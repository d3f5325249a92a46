#include "key_pad.h"

#include <QKeyEvent>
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

}  // namespace

KeyPad::KeyPad(QWidget* parent) : QFrame(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setFrameShape(QFrame::StyledPanel);
  setMinimumHeight(60);
  releaseTimer_.setSingleShot(true);
  releaseTimer_.setTimerType(Qt::PreciseTimer);
  releaseTimer_.setInterval(kRepeatWaitMs);
  connect(&releaseTimer_, &QTimer::timeout, this, &KeyPad::passHeldRelease);
}

bool KeyPad::handleKey(const KeyEdge& edge, bool down, bool pass) {
  const bool ctrl = edge.key == Qt::Key_Control;
  const bool left = ctrl && edge.nativeKey == kLeftCtrl;
  const bool right = ctrl && edge.nativeKey == kRightCtrl;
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
      if (!left && !right) return false;
      if (pass) emit paddle(left ? Paddle::Dot : Paddle::Dash, down, edge.ms);
      return true;
  }
  if (pass) emit straightKey(down, edge.ms);
  return true;
}

void KeyPad::passHeldRelease() {
  releaseTimer_.stop();
  if (!heldRelease_) return;
  const KeyEdge edge = *heldRelease_;
  heldRelease_.reset();
  handleKey(edge, false, true);
}

void KeyPad::keyPressEvent(QKeyEvent* event) {
  if (event->isAutoRepeat()) return event->accept();
  const KeyEdge edge{event->key(), event->nativeVirtualKey(),
                     static_cast<double>(event->timestamp())};
  if (heldRelease_ && heldRelease_->key == edge.key && heldRelease_->nativeKey == edge.nativeKey &&
      heldRelease_->ms == edge.ms) {
    // The key is still held: the release and this press are a repeat.
    heldRelease_.reset();
    releaseTimer_.stop();
    return event->accept();
  }
  passHeldRelease();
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
  if (!handleKey(edge, false, false)) return QFrame::keyReleaseEvent(event);
  passHeldRelease();
  heldRelease_ = edge;
  releaseTimer_.start();
  event->accept();
}

void KeyPad::mouse(QMouseEvent* event, bool down) {
  passHeldRelease();
  const double ms = static_cast<double>(event->timestamp());
  if (input_ == KeyInput::Paddles) {
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
      emit paddle(event->button() == Qt::LeftButton ? Paddle::Dot : Paddle::Dash, down, ms);
    }
  } else if (event->button() == Qt::LeftButton) {
    emit straightKey(down, ms);
  }
  event->accept();
}

void KeyPad::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  mouse(event, true);
}

void KeyPad::mouseReleaseEvent(QMouseEvent* event) { mouse(event, false); }

void KeyPad::focusOutEvent(QFocusEvent* event) {
  passHeldRelease();
  emit released();
  QFrame::focusOutEvent(event);
}

}  // namespace tikora
