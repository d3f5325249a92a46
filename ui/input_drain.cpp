/*
 * Installs an application-wide event filter on construction and removes it on destruction. In
 * between, mouse button, key, shortcut and wheel events are swallowed, and every other event goes
 * on to the base filter.
 */
#include "input_drain.h"

#include <QCoreApplication>
#include <QEvent>

namespace tikora {

InputDrain::InputDrain() { QCoreApplication::instance()->installEventFilter(this); }

InputDrain::~InputDrain() { QCoreApplication::instance()->removeEventFilter(this); }

bool InputDrain::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
      return true;
    default:
      return QObject::eventFilter(watched, event);
  }
}

}  // namespace tikora
