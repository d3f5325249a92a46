/*
 * Shows the groups window's label as a paragraph named by its current text, and answers for no
 * other widget.
 */
#include "groups_text_accessible.h"

#include <QLabel>

#include "finestra.h"

namespace tikora {

GroupsTextAccessible::GroupsTextAccessible(QLabel* gruppi)
    : QAccessibleWidget(gruppi, QAccessible::Paragraph) {}

QAccessibleInterface* GroupsTextAccessible::create(const QString&, QObject* object) {
  auto* label = qobject_cast<QLabel*>(object);
  // The class name is ignored: the match is by object, a QLabel that is its parent Finestra's
  // gruppi().
  auto* window = label ? qobject_cast<Finestra*>(label->parentWidget()) : nullptr;
  // Any other label, or a non-label, gets null.
  if (window == nullptr || window->gruppi() != label) return nullptr;
  return new GroupsTextAccessible(label);
}

QString GroupsTextAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
  return QAccessibleWidget::text(t);
}

}  // namespace tikora
