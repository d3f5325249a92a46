/*
 * Keeps the newest text and re-shows the hidden notification once per event-loop turn, so that a
 * screen reader reads it.
 */
#include "announcer.h"

namespace tikora {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("announcer"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 0, 0);
  hide();
}

void Announcer::announce(const QString& text) {
  text_ = text;
  // An appear already queued will show text_, which now holds the newest text.
  if (pending_) return;
  pending_ = true;
  QMetaObject::invokeMethod(this, &Announcer::appear, Qt::QueuedConnection);
}

void Announcer::appear() {
  pending_ = false;
  hide();
  show();
}

}  // namespace tikora
