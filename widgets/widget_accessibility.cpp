/*
 * Registers accessible factories for the announcer and the player strip.
 */
#include "widget_accessibility.h"

#include <QAccessible>

#include "accessible_factory.h"
#include "announcer.h"
#include "announcer_accessible.h"
#include "player_strip.h"
#include "player_strip_accessible.h"

namespace tikora {

void installWidgetAccessibility() {
  // The function-local static runs the lambda only once, so later calls install no second factory.
  static const bool installed = [] {
    QAccessible::installFactory(accessibleFor<Announcer, AnnouncerAccessible>);
    QAccessible::installFactory(accessibleFor<PlayerStrip, PlayerStripAccessible>);
    return true;
  }();
  (void)installed;
}

}  // namespace tikora
