/*
 * Presents the announcer as a notification whose accessible name is the announcer's current text;
 * other text roles come from the base widget.
 */
#include "announcer_accessible.h"

#include "announcer.h"

namespace tikora {

AnnouncerAccessible::AnnouncerAccessible(Announcer* announcer)
    : QAccessibleWidget(announcer, QAccessible::Notification) {}

QString AnnouncerAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Name) return static_cast<Announcer*>(widget())->text();
  return QAccessibleWidget::text(t);
}

}  // namespace tikora
