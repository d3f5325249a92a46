// Every text of the practice window in the learner's language, as the main
// window's language test does for tikora (tests/ui/language_walk_test.cpp):
// each page (exercise, progress, sending, recognition) in each of its states
// is walked as shown and with the program's translations taken away. Under
// English no text may be left in Italian; under Italian, C and POSIX each
// is the Italian one; in either, no two captions of the window share an
// access key.
#include <QComboBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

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

  // The window on each page, before and after an exercise is checked, with
  // each choice of the settings' lists, and the recognition drill started.
  Texts everyPage(QStringList* repeatedKeys) {
    QTemporaryDir data;
    Texts all;
    auto take = [&](const QString& label) {
      all.merge(walk(w.get(), label));
      const QString repeated = repeatedAccessKeys(w.get());
      if (!repeated.isEmpty()) *repeatedKeys << label + QStringLiteral(": ") + repeated;
    };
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
    w.reset();
    return all;
  }

  Texts everyPageInItalian() {
    const QList<QTranslator*> translators = qApp->findChildren<QTranslator*>();
    for (QTranslator* t : translators) {
      // the program's own translation; Qt's own texts stay in their language
      if (t->filePath().contains(QStringLiteral("tikora_"))) QCoreApplication::removeTranslator(t);
    }
    QStringList ignored;
    Texts italian = everyPage(&ignored);
    for (QTranslator* t : translators) QCoreApplication::installTranslator(t);
    return italian;
  }

 private slots:
  void theLanguageIsTheOneExpected() {
    QCOMPARE(shown_, qEnvironmentVariable("TIKORA_EXPECTED_LANGUAGE"));
  }

  void everyTextIsInTheLanguageShown() {
    QStringList repeatedKeys;
    const Texts shown = everyPage(&repeatedKeys);
    const Texts italian = everyPageInItalian();
    QVERIFY(italian.size() > 100);
    QStringList faults;
    for (const auto& [where, text] : italian) {
      const auto found = shown.find(where);
      if (found == shown.end()) {
        faults << where + QStringLiteral(": not shown");
      } else if (shown_ == QStringLiteral("it")) {
        if (found->second != text)
          faults << where + QStringLiteral(": \"") + found->second + QStringLiteral("\" for \"") +
                        text + QLatin1Char('"');
      } else if (found->second == text && hasWords(text)) {
        faults << where + QStringLiteral(": left in Italian: \"") + text + QLatin1Char('"');
      }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QVERIFY2(repeatedKeys.isEmpty(), qPrintable(repeatedKeys.join(QLatin1Char('\n'))));
    if (shown_ != QStringLiteral("it")) return;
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
