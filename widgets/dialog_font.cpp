#include "dialog_font.h"

#include <QApplication>
#include <QFont>

namespace tikora {

void useDialogFont(QApplication& app) {
  QFont font = QApplication::font();
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), font.family()});
  font.setPixelSize(11);
  // These faces run a little wider than the one the window layouts were
  // drawn with: at full spacing the longest captions ("Frequenza di
  // campionamento:") lose their last letter at the edge of their box.
  font.setLetterSpacing(QFont::PercentageSpacing, 97);
  app.setFont(font);
}

}  // namespace tikora
