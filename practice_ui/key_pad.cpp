#include "key_pad.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace tikora {
namespace {

// The window system's names of the two Ctrl keys (X11 keysyms, which Qt
// gives on X11 and Wayland alike).
constexpr quint32 kLeftCtrl = 0xffe3;
constexpr quint32 kRightCtrl = 0xffe4;

}  // namespace

KeyPad::KeyPad(QWidget* parent) : QFrame(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setFrameShape(QFrame::StyledPanel);
  setMinimumHeight(60);
}

bool KeyPad::handleKey(QKeyEvent* event, bool down) {
  const double ms = static_cast<double>(event->timestamp());
  const bool ctrl = event->key() == Qt::Key_Control;
  const bool left = ctrl && event->nativeVirtualKey() == kLeftCtrl;
  const bool right = ctrl && event->nativeVirtualKey() == kRightCtrl;
  switch (input_) {
    case KeyInput::SpaceKey:
      if (event->key() != Qt::Key_Space) return false;
      break;
    case KeyInput::LeftCtrlKey:
      if (!left) return false;
      break;
    case KeyInput::RightCtrlKey:
      if (!right) return false;
      break;
    case KeyInput::Paddles:
      if (!left && !right) return false;
      emit paddle(left ? Paddle::Dot : Paddle::Dash, down, ms);
      return true;
  }
  emit straightKey(down, ms);
  return true;
}

void KeyPad::keyPressEvent(QKeyEvent* event) {
  if (event->isAutoRepeat()) return event->accept();
  if (handleKey(event, true)) return event->accept();
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    emit finishRequested();
    return event->accept();
  }
  QFrame::keyPressEvent(event);
}

void KeyPad::keyReleaseEvent(QKeyEvent* event) {
  if (event->isAutoRepeat()) return event->accept();
  if (handleKey(event, false)) return event->accept();
  QFrame::keyReleaseEvent(event);
}

void KeyPad::mouse(QMouseEvent* event, bool down) {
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
  emit released();
  QFrame::focusOutEvent(event);
}

}  // namespace tikora
