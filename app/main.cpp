// tikora: the desktop program.
#include <QApplication>

#include "dialog_font.h"
#include "program_services.h"
#include "termination_signals.h"
#include "tikora_window.h"
#include "ui_language.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tikora::useDialogFont(app);
  tikora::useUserLanguage(app);
  // Set up before the window: a signal that comes during the start waits in
  // the pipe and is handled as soon as the event loop runs.
  tikora::TerminationSignals termination;
  tikora::ProgramServices services;
  tikora::Tikora window(services.services());
  // A logout, a closed terminal or Ctrl+C end the run as the close box and
  // "Esci" do: settings saved, exercise deleted, once.
  QObject::connect(&termination, &tikora::TerminationSignals::received, &window, &QWidget::close);
  window.show();
  return QApplication::exec();
}
