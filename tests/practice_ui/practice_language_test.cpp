// Every text of the practice window in the learner's language, as the main
// window's language test does for tikora (tests/ui/language_walk_test.cpp):
// each page (exercise, progress, sending, recognition) in each of its states
// is walked as shown and with the program's translations taken away. Under
// English no text may be left in Italian; under Italian, C and POSIX each
// is the Italian one; in either, no two captions of the window share an
// access key.
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <functional>

#include "dialog_font.h"
#include "text_walk.h"
#include "ui_language.h"
#include "window_driver.h"

using namespace tikora;
using namespace tikora::test;

class PracticeLanguageTest : public QObject, WindowDriver {
  Q_OBJECT

 public:
  explicit PracticeLanguageTest(QString shown) : shown_(std::move(shown)) {}

 private:
  QString shown_;

  // Walks the next modal dialog while it is open, then cancels it; call
  // before the action that opens it.
  static void walkNextDialog(const std::function<void(QWidget*)>& take, int tries = 500) {
    QTimer::singleShot(10, [take, tries] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) {
        if (tries > 0) walkNextDialog(take, tries - 1);
        return;
      }
      take(dialog);
      dialog->reject();
    });
  }

  // The window on each page, before and after an exercise is checked, with
  // each choice of the settings' lists, and the dialogs of its File menu.
  Texts everyPage(QStringList* repeatedKeys) {
    QTemporaryDir data;
    Texts all;
    auto takeFrom = [&](QWidget* window, const QString& label) {
      all.merge(walk(window, label));
      const QString repeated = repeatedAccessKeys(window);
      if (!repeated.isEmpty()) *repeatedKeys << label + QStringLiteral(": ") + repeated;
    };
    auto take = [&](const QString& label) { takeFrom(w.get(), label); };
    open(data.path());
    auto* tabs = w->findChild<QTabWidget*>();
    take(QStringLiteral("exercise"));
    for (QComboBox* list : w->findChildren<QComboBox*>()) {
      for (int k = 0; k < list->count(); ++k)
        add(all, list->objectName() + QStringLiteral(" item ") + QString::number(k),
            list->itemText(k));
    }
    setUpLesson();
    if (startExercise()) {
      take(QStringLiteral("exercise started"));
      typeAndCheck("KMURE SNAPT");
      take(QStringLiteral("exercise checked"));
    }
    for (int page = 1; page < tabs->count(); ++page) {
      tabs->setCurrentIndex(page);
      QCoreApplication::processEvents();
      take(QStringLiteral("page ") + QString::number(page));
    }
    walkNextDialog([&](QWidget* d) { takeFrom(d, QStringLiteral("listening export")); });
    w->findChild<QAction*>("esportaAscolto")->trigger();
    QFile key(data.filePath(QStringLiteral("k.chiave.txt")));
    if (!key.open(QIODevice::WriteOnly) || key.write("KMURE SNAPT\n") <= 0)
      qFatal("cannot write %s", qPrintable(key.fileName()));
    key.close();
    walkNextDialog([&](QWidget* d) { takeFrom(d, QStringLiteral("check from a file")); });
    w->checkKeyFile(key.fileName());
    w.reset();
    return all;
  }

 private slots:
  void theLanguageIsTheOneExpected() {
    QCOMPARE(shown_, qEnvironmentVariable("TIKORA_EXPECTED_LANGUAGE"));
  }

  void everyTextIsInTheLanguageShown() {
    std::size_t compared = 0;
    const QStringList faults = languageCheck(
        shown_, [this](QStringList* keys) { return everyPage(keys); }, &compared);
    QVERIFY(compared > 100);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }

  // The program's own Italian texts, where the language shown is Italian.
  void theItalianTextsAreTheProgramsOwn() {
    if (shown_ != QStringLiteral("it")) QSKIP("not shown in Italian");
    QStringList ignored;
    const Texts shown = everyPage(&ignored);
    QStringList values;
    for (const auto& entry : shown) values << entry.second;
    for (const char* text : {"Eserci&zio", "Pr&ogressi", "Tras&missione", "Riconoscimento (&J)",
                             "&Inizia", "&Verifica", "Risultato", "&File"})
      QVERIFY2(values.contains(QString::fromUtf8(text)), text);
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  useDialogFont(app);
  PracticeLanguageTest test(useUserLanguage(app));
  return QTest::qExec(&test, argc, argv);
}

#include "practice_language_test.moc"
