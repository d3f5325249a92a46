// Every page of the practice window in the learner's language (see
// language_test.h), before and after an exercise is checked, and the dialogs
// of its File menu.
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <functional>

#include "dialog_font.h"
#include "language_test.h"
#include "text_walk.h"
#include "ui_language.h"
#include "window_driver.h"

using namespace tikora;
using namespace tikora::test;

class PracticeLanguageTest : public LanguageTest, WindowDriver {
 public:
  using LanguageTest::LanguageTest;

 private:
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

 protected:
  Texts walkAll(QStringList* repeatedKeys) override { return everyPage(repeatedKeys); }
  std::size_t fewestTexts() const override { return 100; }
  std::vector<const char*> italianTexts() const override {
    return {"Eserci&zio", "Pr&ogressi", "Tras&missione", "Riconoscimento (&J)",
            "&Inizia",    "&Verifica",  "Risultato",     "&File"};
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  useDialogFont(app);
  PracticeLanguageTest test(useUserLanguage(app));
  return QTest::qExec(&test, argc, argv);
}
