// tikora-allenamento: the practice program.
#include <QApplication>

#include "dialog_font.h"
#include "history_database.h"
#include "practice_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("tikora-allenamento"));
  QApplication::setApplicationDisplayName(QStringLiteral("Tikora Allenamento"));
  QApplication::setDesktopFileName(QStringLiteral("app.tikora.Allenamento"));
  tikora::useDialogFont(app);
  tikora::PracticeWindow window(tikora::HistoryDatabase::standardPath());
  window.show();
  return QApplication::exec();
}
