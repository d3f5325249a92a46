// Every window of tikora in the learner's language (see language_test.h): the
// main window with every status its generation ends with, the groups window
// and what it says, the setup and about dialogs, and the message box of the
// system information button.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <functional>
#include <map>
#include <memory>

#include "cwsetup.h"
#include "dialog_font.h"
#include "finestra.h"
#include "infor.h"
#include "language_test.h"
#include "served_window.h"
#include "temp_dir.h"
#include "text_walk.h"
#include "tikora_window.h"
#include "ui_language.h"
#include "window_driver.h"

using namespace tikora;
using namespace tikora::test;

class LanguageWalkTest : public LanguageTest {
 public:
  using LanguageTest::LanguageTest;

 private:
  test::WindowDriver ui_;

  // Every window the program opens, in each of its states: the main window
  // with every status its generation can end with, the setup and about
  // dialogs, the groups window, and the message box of the system
  // information button.
  Texts everyWindow(QStringList* repeatedKeys) {
    test::TempWorkingDir dir;
    Texts all;
    auto take = [&](QWidget* window, const QString& label) {
      all.merge(walk(window, label));
      const QString repeated = repeatedAccessKeys(window);
      if (!repeated.isEmpty()) *repeatedKeys << label + QStringLiteral(": ") + repeated;
    };
    ui_.start();
    take(ui_.w.get(), QStringLiteral("main"));
    const char* fields[][2] = {{"cpm", "5"}, {"grp", "0"}, {"frqz", "0"}, {"shp", "1000"}};
    for (const auto& [field, wrong] : fields) {
      const QString right = ui_.w->findChild<QLineEdit*>(field)->text();
      ui_.setField(field, wrong);
      ui_.generate();
      add(all, QStringLiteral("status after a wrong ") + field, ui_.status());
      ui_.setField(field, right.toLatin1().constData());
    }
    ui_.generate();
    QCoreApplication::processEvents();
    take(ui_.w.get(), QStringLiteral("main after a generation"));
    ui_.click("Command1");
    QCoreApplication::processEvents();
    Finestra* groups = ui_.w->existingFinestra();
    take(groups, QStringLiteral("groups"));
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(groups, &focus);
    QCoreApplication::processEvents();
    take(groups, QStringLiteral("groups spoken"));
    ui_.w->findChild<QAction*>("setup")->trigger();
    take(ui_.w->existingSetup(), QStringLiteral("setup"));
    ui_.w->findChild<QAction*>("About")->trigger();
    Infor* about = ui_.w->existingAbout();
    take(about, QStringLiteral("about"));
    QTimer::singleShot(0, [&] {
      QWidget* box = QApplication::activeModalWidget();
      if (box == nullptr) return;
      take(box, QStringLiteral("system information"));
      box->close();
    });
    QTest::mouseClick(about->findChild<QPushButton*>("cmdSysInfo"), Qt::LeftButton);
    ui_.stop();
    return all;
  }

 protected:
  Texts walkAll(QStringList* repeatedKeys) override { return everyWindow(repeatedKeys); }
  std::size_t fewestTexts() const override { return 60; }
  std::vector<const char*> italianTexts() const override {
    return {"&Genera && Tx",
            "&Esci",
            "Visualizza gruppi",
            "Velocità",
            "Frequenza",
            "Gruppi",
            "Tr/Tf (ms)",
            "Stato: pronto",
            "Stato: velocità errata",
            "Stato: numero gruppi errato",
            "Stato: frequenza errata",
            "Stato: fattore di forma errato",
            "&Info && Setup",
            "Setup",
            "Frequenza di campionamento:",
            "Ampiezza:",
            "Informazioni su Tikora",
            "Versione 1.0.0",
            "Versione 1.0.0 di Tikora",
            "Tikora  by gli autori di Tikora",
            "Lettore dell'esercizio",
            "Gruppi dell'ultimo esercizio",
            "Le informazioni sul sistema non sono disponibili in questa fase"};
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  useDialogFont(app);
  LanguageWalkTest test(useUserLanguage(app));
  return QTest::qExec(&test, argc, argv);
}
