/*
 * Sets the application's font to Liberation Sans, else Arial, else the desktop's family, at 11
 * pixels.
 */
#include "dialog_font.h"

#include <QApplication>
#include <QFont>

namespace tikora {

void useDialogFont(QApplication& app) {
  QFont font = QApplication::font();
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), font.family()});
  // A pixel size does not scale with the screen's DPI.
  font.setPixelSize(11);
  app.setFont(font);
}

}  // namespace tikora
