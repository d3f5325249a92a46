// tikora-allenamento: the practice program.
#include <QApplication>

#include "dialog_font.h"
#include "history_database.h"
#include "practice_program_services.h"
#include "practice_window.h"
#include "termination_signals.h"
#include "ui_language.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("tikora-allenamento"));
  QApplication::setDesktopFileName(QStringLiteral("app.tikora.Allenamento"));
  tikora::useDialogFont(app);
  tikora::useUserLanguage(app);
  // The program's name in the window titles, as the desktop menu shows it.
  QApplication::setApplicationDisplayName(
      QCoreApplication::translate("tikora::PracticeWindow", "Tikora Allenamento"));
  tikora::TerminationSignals termination;
  // Made after the program's name, which names its settings' and temporary
  // folders; they outlive the window.
  tikora::PracticeProgramServices services(tikora::HistoryDatabase::standardFolder());
  tikora::PracticeWindow window(services.services());
  // A logout or Ctrl+C end the run as closing the window does: settings
  // saved, results kept, the exercise's temporary folder removed; a copy not
  // yet checked is kept for the next run rather than asked about.
  QObject::connect(&termination, &tikora::TerminationSignals::received, &window,
                   &tikora::PracticeWindow::endBySystem);
  window.show();
  return QApplication::exec();
}
