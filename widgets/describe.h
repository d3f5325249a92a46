#pragma once

#include <QString>
#include <QWidget>

namespace tikora {

// The name and description a screen reader announces for a control (a null
// name keeps the one the control has), both already in the learner's
// language: describe(box, tr("Velocità"), tr("...")).
inline void describe(QWidget* w, const QString& name, const QString& description) {
  if (!name.isNull()) w->setAccessibleName(name);
  w->setAccessibleDescription(description);
}

}  // namespace tikora
