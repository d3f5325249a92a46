#pragma once

#include <QAccessibleInterface>
#include <QString>

namespace tikora {

// A factory for QAccessible::installFactory that gives every widget of class
// `Widget` (and only those, not its subclasses) the interface `Interface`.
template <typename Widget, typename Interface>
QAccessibleInterface* accessibleFor(const QString& className, QObject* object) {
  if (className != QLatin1String(Widget::staticMetaObject.className())) return nullptr;
  return new Interface(static_cast<Widget*>(object));
}

}  // namespace tikora
