#pragma once

#include <QAccessibleWidget>

class QLabel;

namespace tikora {

// The groups window's text as assistive technology sees it: a paragraph
// holding the groups text. Not a label: a screen reader would read a label
// that belongs to no control as part of the window's introduction, and the
// window reads the groups itself, spelled, when it gets the focus.
class GroupsTextAccessible final : public QAccessibleWidget {
 public:
  explicit GroupsTextAccessible(QLabel* gruppi);

  // For QAccessible::installFactory: this interface for the groups window's label.
  static QAccessibleInterface* create(const QString& className, QObject* object);

  QString text(QAccessible::Text t) const override;
};

}  // namespace tikora
