#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "accessible_factory.h"
#include "announcer.h"
#include "announcer_accessible.h"
#include "cwsetup.h"
#include "player_strip.h"
#include "player_strip_accessible.h"

namespace tikora {
namespace {

// The setup window is an ordinary window to the window system, and a dialog
// to the listener, who is then told its caption and role when it opens.
QAccessibleInterface* setupDialog(const QString& className, QObject* object) {
  if (className != QLatin1String(CWsetup::staticMetaObject.className())) return nullptr;
  return new QAccessibleWidget(static_cast<CWsetup*>(object), QAccessible::Dialog);
}

}  // namespace

void installAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(accessibleFor<Announcer, AnnouncerAccessible>);
    QAccessible::installFactory(accessibleFor<PlayerStrip, PlayerStripAccessible>);
    QAccessible::installFactory(setupDialog);
    return true;
  }();
  (void)installed;
}

}  // namespace tikora
