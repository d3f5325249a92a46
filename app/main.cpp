// tikora: the desktop program.
#include <QApplication>

#include "dialog_font.h"
#include "tikora_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tikora::useDialogFont(app);
  tikora::Tikora window;
  window.show();
  return QApplication::exec();
}
