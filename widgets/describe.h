#pragma once

#include <QString>
#include <QWidget>

namespace tikora {

// The name and description a screen reader announces for a control.
inline void describe(QWidget* w, const char* name, const char* description) {
  if (name != nullptr) w->setAccessibleName(QString::fromUtf8(name));
  w->setAccessibleDescription(QString::fromUtf8(description));
}

}  // namespace tikora
