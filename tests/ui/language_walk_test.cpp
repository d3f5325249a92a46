// Every text of every window in the learner's language. The test runs under
// several locales (tests/ui/CMakeLists.txt) and is told which language it
// should find (TIKORA_EXPECTED_LANGUAGE). It walks each window's widgets,
// actions and accessible objects twice: as the program shows them, and with
// the program's translations taken away, which is the Italian the texts are
// written in. Under English no text may be left in Italian (but for names
// and signs that both languages write alike); under Italian, C and POSIX
// every text is the Italian one, to the character, and the main texts are
// the program's own.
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
#include "served_window.h"
#include "temp_dir.h"
#include "text_walk.h"
#include "tikora_window.h"
#include "ui_language.h"
#include "window_driver.h"

using namespace tikora;
using namespace tikora::test;

class LanguageWalkTest : public QObject {
  Q_OBJECT

 public:
  explicit LanguageWalkTest(QString shown) : shown_(std::move(shown)) {}

 private:
  QString shown_;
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

 private slots:
  void theLanguageIsTheOneExpected() {
    QCOMPARE(shown_, qEnvironmentVariable("TIKORA_EXPECTED_LANGUAGE"));
  }

  void everyTextIsInTheLanguageShown() {
    std::size_t compared = 0;
    const QStringList faults = languageCheck(
        shown_, [this](QStringList* keys) { return everyWindow(keys); }, &compared);
    QVERIFY(compared > 60);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }

  // The program's own Italian texts, where the language shown is Italian.
  void theItalianTextsAreTheProgramsOwn() {
    if (shown_ != QStringLiteral("it")) QSKIP("not shown in Italian");
    QStringList repeatedKeys;
    const Texts shown = everyWindow(&repeatedKeys);
    QStringList values;
    for (const auto& entry : shown) values << entry.second;
    const char* expected[] = {"&Genera && Tx",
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
    for (const char* text : expected) QVERIFY2(values.contains(QString::fromUtf8(text)), text);
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  useDialogFont(app);
  LanguageWalkTest test(useUserLanguage(app));
  return QTest::qExec(&test, argc, argv);
}

#include "language_walk_test.moc"
