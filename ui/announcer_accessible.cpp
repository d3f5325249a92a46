/*
 * Shows an Announcer to assistive technology as a notification whose name is the announcer's
 * current text; the factory answers only for that class.
 */
#include "announcer_accessible.h"

#include "announcer.h"

namespace tikora {

AnnouncerAccessible::AnnouncerAccessible(Announcer* announcer)
    : QAccessibleWidget(announcer, QAccessible::Notification) {}

QAccessibleInterface* AnnouncerAccessible::create(const QString& className, QObject* object) {
  // Any other class gets null, leaving the object to the other installed factories.
  if (className != QLatin1String(Announcer::staticMetaObject.className())) return nullptr;
  return new AnnouncerAccessible(static_cast<Announcer*>(object));
}

QString AnnouncerAccessible::text(QAccessible::Text t) const {
  // Name is read live from the widget, so each announcement's new text is what a screen reader
  // gets.
  if (t == QAccessible::Name) return static_cast<Announcer*>(widget())->text();
  return QAccessibleWidget::text(t);
}

}  // namespace tikora
