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
#include "tikora_window.h"
#include "ui_language.h"
#include "window_driver.h"

using namespace tikora;

namespace {

// Where a text is shown ("Tikora/trx text") and the text.
using Texts = std::map<QString, QString>;

// Texts that both languages write alike.
const QStringList kSameInBoth = {
    QStringLiteral("Tikora"),          QStringLiteral("OK"),
    QStringLiteral("Setup"),           QStringLiteral("&Setup"),
    QStringLiteral("&About"),          QStringLiteral("About"),
    QStringLiteral("&Info && Setup"),  QStringLiteral("Info & Setup"),
    QStringLiteral("&System Info..."), QStringLiteral("System Info..."),
    QStringLiteral("Tr/Tf (ms)")};

// A text worth comparing: it has letters, and is not the program's own
// numbers ("35", "11025Hz", "0:00/0:00", "Volume 100%").
bool hasWords(const QString& text) {
  static const QRegularExpression words(QStringLiteral("[A-Za-zÀ-ÿ]{3,}"));
  static const QRegularExpression figures(
      QStringLiteral("^(\\d+Hz|Volume \\d+%|\\d+% volume|[\\d:/ ]*)$"));
  return words.match(text).hasMatch() && !figures.match(text).hasMatch() &&
         !kSameInBoth.contains(text);
}

// The groups of an exercise, random in each walk, written and spelled, and
// its length.
QString withoutGroups(QString text) {
  static const QRegularExpression written(QStringLiteral("\\b[A-Z0-9]{5}\\b"));
  static const QRegularExpression spelled(QStringLiteral("\\b([A-Z0-9] ){4}[A-Z0-9]\\."));
  static const QRegularExpression clock(QStringLiteral("\\b\\d+:\\d\\d\\b"));
  return text.replace(written, QStringLiteral("#####"))
      .replace(spelled, QStringLiteral("# # # # #."))
      .replace(clock, QStringLiteral("#:##"));
}

void add(Texts& out, const QString& where, const QString& text) {
  if (!text.isEmpty()) out[where] = withoutGroups(text);
}

// The accessible object `a` and those below it, by their place in the tree.
void walkAccessible(QAccessibleInterface* a, const QString& where, Texts& out, int depth = 0) {
  if (a == nullptr || depth > 12) return;
  add(out, where + QStringLiteral(" name"), a->text(QAccessible::Name));
  add(out, where + QStringLiteral(" description"), a->text(QAccessible::Description));
  for (int k = 0; k < a->childCount(); ++k)
    walkAccessible(a->child(k), where + QLatin1Char('/') + QString::number(k), out, depth + 1);
}

// Every text of `window`: its widgets' captions, titles, tool tips and
// accessible names, its menus and actions, and its accessible tree.
Texts walk(QWidget* window, const QString& label) {
  Texts out;
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* w : widgets) {
    const QString where = label + QLatin1Char('/') + w->objectName() + QLatin1Char('@') +
                          QString::number(widgets.indexOf(w));
    add(out, where + QStringLiteral(" title"), w->isWindow() ? w->windowTitle() : QString());
    add(out, where + QStringLiteral(" tip"), w->toolTip());
    add(out, where + QStringLiteral(" name"), w->accessibleName());
    add(out, where + QStringLiteral(" description"), w->accessibleDescription());
    if (auto* l = qobject_cast<QLabel*>(w)) add(out, where + QStringLiteral(" text"), l->text());
    if (auto* b = qobject_cast<QAbstractButton*>(w))
      add(out, where + QStringLiteral(" text"), b->text());
    if (auto* m = qobject_cast<QMenu*>(w)) add(out, where + QStringLiteral(" title"), m->title());
    if (auto* e = qobject_cast<QLineEdit*>(w))
      add(out, where + QStringLiteral(" placeholder"), e->placeholderText());
    for (QAction* a : w->actions()) {
      add(out, where + QStringLiteral(" action ") + a->objectName(), a->text());
      add(out, where + QStringLiteral(" action tip ") + a->objectName(), a->toolTip());
    }
  }
  walkAccessible(QAccessible::queryAccessibleInterface(window), label + QStringLiteral(" a11y"),
                 out);
  return out;
}

// The access keys of the captions shown together: each letter once.
QString repeatedAccessKey(const QStringList& captions) {
  QMap<QChar, QString> keys;
  for (const QString& caption : captions) {
    for (qsizetype k = 0; k + 1 < caption.size(); ++k) {
      if (caption[k] != QLatin1Char('&')) continue;
      if (caption[k + 1] == QLatin1Char('&')) {
        ++k;
        continue;
      }
      const QChar key = caption[k + 1].toLower();
      if (keys.contains(key)) return caption + QStringLiteral(" and ") + keys[key];
      keys[key] = caption;
      break;
    }
  }
  return {};
}

// Every window's own captions (buttons, labels, the menu bar's menus), and
// each menu's actions apart: the first two captions that share a key.
QString repeatedAccessKeys(QWidget* window) {
  QStringList captions;
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) captions << b->text();
  for (QLabel* l : window->findChildren<QLabel*>()) captions << l->text();
  for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
    for (QAction* a : bar->actions()) captions << a->text();
  }
  QString repeated = repeatedAccessKey(captions);
  for (QMenu* menu : window->findChildren<QMenu*>()) {
    QStringList items;
    for (QAction* a : menu->actions()) items << a->text();
    if (repeated.isEmpty()) repeated = repeatedAccessKey(items);
  }
  return repeated;
}

}  // namespace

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

  // The same walk with the program's translations taken away for a while.
  Texts everyWindowInItalian() {
    QList<QTranslator*> translators = qApp->findChildren<QTranslator*>();
    for (QTranslator* t : translators) QCoreApplication::removeTranslator(t);
    QStringList ignored;
    Texts italian = everyWindow(&ignored);
    for (QTranslator* t : translators) QCoreApplication::installTranslator(t);
    return italian;
  }

 private slots:
  void theLanguageIsTheOneExpected() {
    QCOMPARE(shown_, qEnvironmentVariable("TIKORA_EXPECTED_LANGUAGE"));
  }

  void everyTextIsInTheLanguageShown() {
    QStringList repeatedKeys;
    const Texts shown = everyWindow(&repeatedKeys);
    const Texts italian = everyWindowInItalian();
    QVERIFY(italian.size() > 60);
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
