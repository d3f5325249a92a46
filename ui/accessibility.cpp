#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "cwsetup.h"
#include "finestra.h"
#include "groups_text_accessible.h"
#include "widget_accessibility.h"

namespace tikora {
namespace {

// The setup and groups windows are ordinary windows to the window system,
// and dialogs to the listener, who is then told their caption and role when
// they open.
template <typename Window>
QAccessibleInterface* dialog(const QString& className, QObject* object) {
  if (className != QLatin1String(Window::staticMetaObject.className())) return nullptr;
  return new QAccessibleWidget(static_cast<Window*>(object), QAccessible::Dialog);
}

}  // namespace

void installAccessibility() {
  static const bool installed = [] {
    installWidgetAccessibility();
    QAccessible::installFactory(dialog<CWsetup>);
    QAccessible::installFactory(dialog<Finestra>);
    QAccessible::installFactory(GroupsTextAccessible::create);
    return true;
  }();
  (void)installed;
}

}  // namespace tikora
