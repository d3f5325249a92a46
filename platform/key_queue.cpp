/*
 * Posts pairs of Up-arrow presses and releases to the widget with the focus through queued calls.
 * A counter records while one is being delivered, which handlingQueuedKey() reports.
 */
#include "key_queue.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tikora {
namespace {

// A count rather than a flag, so nested deliveries stay recorded until the outermost one ends.
int handling = 0;

void pressUp(QWidget* target) {
  ++handling;
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &release);
  --handling;
}

}  // namespace

// The target is fixed when posting, so a later change of focus does not redirect the presses; a
// count of zero or less posts nothing.
void postUpArrows(int count) {
  QWidget* target = QApplication::focusWidget();
  if (target == nullptr) return;
  // A queued call is dropped if its target is destroyed first.
  for (int k = 0; k < count; ++k)
    QMetaObject::invokeMethod(
        target, [target] { pressUp(target); }, Qt::QueuedConnection);
}

bool handlingQueuedKey() { return handling > 0; }

}  // namespace tikora
