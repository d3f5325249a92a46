#include "key_queue.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tikora {

void postUpArrows(int count) {
  QWidget* target = QApplication::focusWidget();
  if (target == nullptr) return;
  for (int k = 0; k < count; ++k) {
    QCoreApplication::postEvent(target,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier));
    QCoreApplication::postEvent(target,
                                new QKeyEvent(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier));
  }
}

}  // namespace tikora
