// What a screen reader gets from the windows, read through Qt's
// accessibility interfaces. The offscreen platform has no assistive
// technology attached, so Qt sends no events here; what the announcers say is
// recorded instead as they appear, each with its accessible name at the time.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

#include "announcer.h"
#include "dialog_font.h"
#include "finestra.h"
#include "infor.h"
#include "player_strip.h"
#include "served_window.h"
#include "spoken_groups.h"
#include "temp_dir.h"
#include "tikora_window.h"

using namespace tikora;

namespace {

// Reads through the accessible interface Qt gives the object, as a screen reader would, rather
// than through the widget's own properties.
QString name(QObject* o) {
  return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name);
}
QString description(QObject* o) {
  return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Description);
}
// The role a screen reader would present for the object.
QAccessible::Role role(QObject* o) { return QAccessible::queryAccessibleInterface(o)->role(); }

// Every appearance of an announcer, with the name it had then: what a screen
// reader says.
class AnnouncerLog : public QObject {
 public:
  // Names in the order the announcers were shown; init clears it, and tests take its size as a
  // mark so they look only at what came after.
  QStringList said;

 protected:
  // Installed on the whole application, it sees the Show event of every announcer in every window;
  // the name is read at that moment, because the announcer's text may change later. The base
  // result is returned, so each event still reaches its target.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && qobject_cast<Announcer*>(watched)) said << name(watched);
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private:
  // An empty string when no widget has the keyboard focus.
  static QString focusWidgetName() {
    return qApp->focusWidget() ? qApp->focusWidget()->objectName() : QString();
  }

  // One log for the whole run, since the filter is installed only once, in initTestCase.
  AnnouncerLog log_;
  // Made anew for each test in init, before the window, so any file the window writes lands in a
  // directory that starts empty.
  std::unique_ptr<test::TempWorkingDir> dir_;
  std::unique_ptr<Tikora> w_;

  // Finds a child of the main window by object name; null when there is none, or when it is not a
  // T.
  template <typename T = QWidget>
  T* child(const char* n) {
    return w_->findChild<T*>(QString::fromLatin1(n));
  }

  // Every control that can take the focus has a name to announce.
  static void everyStopIsNamed(QWidget* window) {
    // Widgets that never take the focus, or are hidden in this window, are no Tab stop and are
    // skipped.
    for (QWidget* w : window->findChildren<QWidget*>()) {
      if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(window)) continue;
      QVERIFY2(!name(w).isEmpty(), qPrintable(w->objectName()));
    }
  }

 private slots:
  void initTestCase() { qApp->installEventFilter(&log_); }

  // What was said since `from` announcements.
  QStringList announced(qsizetype from = 0) const { return log_.said.mid(from); }

  // Each test starts with an empty log, a fresh working directory and a newly shown window.
  void init() {
    log_.said.clear();
    dir_ = std::make_unique<test::TempWorkingDir>();
    w_ = std::make_unique<test::ServedWindow>([] {});
    w_->show();
  }
  // The window goes first, while its working directory is still current; then the directory is
  // removed and the previous one restored.
  void cleanup() {
    w_.reset();
    dir_.reset();
  }

  // Each entry field's name is the quantity and its description must contain the unit, so a screen
  // reader says both.
  void fieldsCarryTheirUnits() {
    const struct {
      const char* field;
      const char* name;
      const char* unit;
    } fields[] = {{"cpm", "Velocità", "caratteri al minuto"},
                  {"grp", "Gruppi", "gruppi di cinque caratteri"},
                  {"frqz", "Frequenza", "hertz"},
                  {"shp", "Tempo di salita e discesa", "millisecondi"}};
    for (const auto& f : fields) {
      QCOMPARE(name(child(f.field)), QString::fromUtf8(f.name));
      QVERIFY(description(child(f.field)).contains(QString::fromUtf8(f.unit)));
    }
    QCOMPARE(name(child("trx")), QStringLiteral("Genera e trasmetti"));
    QCOMPARE(name(child("esci")), QStringLiteral("Esci"));
    QCOMPARE(name(child("Command1")), QStringLiteral("Visualizza gruppi"));
    everyStopIsNamed(w_.get());
  }

  void statusChangesAreAnnounced() {
    Announcer* announcer = child<Announcer>("announcer");
    QCOMPARE(role(announcer), QAccessible::Notification);
    QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
    // An empty size means the announcer takes no room on the screen; it exists only to be
    // announced.
    QVERIFY(announcer->size().isEmpty());
    QCOMPARE(announced(), QStringList());  // nothing said at start-up

    // With a speed of 10 the test expects the wrong-speed status, both as the status label's name
    // and as the single announcement.
    child<QLineEdit>("cpm")->setText("10");
    QTest::mouseClick(child<QPushButton>("trx"), Qt::LeftButton);
    QLabel* stato = child<QLabel>("stato");
    QCOMPARE(name(stato), QString::fromUtf8("Stato: velocità errata"));
    QCOMPARE(description(stato), QStringLiteral("Stato della generazione"));
    QTRY_COMPARE(announced(), QStringList{QString::fromUtf8("Stato: velocità errata")});

    // A generation passes through "generazione gruppi" before the event loop
    // runs again: only where it ends is said, once.
    child<QLineEdit>("cpm")->setText("35");
    // Only announcements after this mark are checked, so the earlier wrong-speed one is left out.
    const qsizetype mark = log_.said.size();
    QTest::mouseClick(child<QPushButton>("trx"), Qt::LeftButton);
    QTRY_COMPARE(announced(mark), QStringList{"Stato: pronto"});
    // Waits a little longer, so that a late second announcement would show up in the comparison
    // below.
    QTest::qWait(50);
    QCOMPARE(announced(mark), QStringList{"Stato: pronto"});
  }

  void announcementsWorkWhereverTheFocusIs() {
    child<QLineEdit>("cpm")->setText("10");
    w_->player()->setFocus();
    // click() presses the button without moving the focus to it, unlike mouseClick, so the player
    // keeps the focus the test gave it.
    child<QPushButton>("trx")->click();  // as Alt+G does, leaving the focus where it is
    QTRY_COMPARE(announced(), QStringList{QString::fromUtf8("Stato: velocità errata")});
    QCOMPARE(qApp->focusWidget(), w_->player());
  }

  // With no sound output on the test platform, a play request turns into waiting for one, which
  // the description must say.
  void playerStripSaysWhatItIsDoing() {
    PlayerStrip* strip = w_->player();
    QCOMPARE(role(strip), QAccessible::Slider);
    QCOMPARE(name(strip), QStringLiteral("Lettore dell'esercizio"));
    QVERIFY(description(strip).startsWith(QStringLiteral("Nessun esercizio caricato")));
    QTest::mouseClick(child<QPushButton>("trx"), Qt::LeftButton);
    // Asked to play with no sound output, it says it waits for one.
    QTRY_VERIFY(description(strip).startsWith(QStringLiteral("In attesa dell'uscita audio")));
    QVERIFY(description(strip).endsWith(QStringLiteral("Nessuna uscita audio disponibile")));
    // Space on the waiting player pauses it.
    QTest::keyClick(strip, Qt::Key_Space);
    QTRY_VERIFY(description(strip).startsWith(QStringLiteral("In pausa")));
    everyStopIsNamed(strip);
    // Labels without an accessible name are left out; every other part, and any label that has a
    // name, must give a name through the accessible interface.
    for (QWidget* part : strip->findChildren<QWidget*>())
      if (!qobject_cast<QLabel*>(part) || part->accessibleName().size())
        QVERIFY2(!name(part).isEmpty(), qPrintable(part->metaObject()->className()));
  }

  // Each key must add exactly one announcement matching its pattern; Space goes from playing to
  // paused, then to waiting for audio, then to paused again.
  void playerKeysGiveSpokenFeedback() {
    PlayerStrip* strip = w_->player();
    QTest::mouseClick(child<QPushButton>("trx"), Qt::LeftButton);
    QTRY_VERIFY(strip->playing());
    // Waits for an exercise longer than a minute, so a five-second step right and back stays
    // within it.
    QTRY_VERIFY(strip->durationMs() > 60000);
    strip->setFocus();
    const qsizetype mark = log_.said.size();
    const QRegularExpression position(QStringLiteral("^\\d+:\\d\\d di \\d+:\\d\\d$"));
    const struct {
      Qt::Key key;
      QString said;  // a pattern
    } keys[] = {
        {Qt::Key_Space, "^In pausa$"},      {Qt::Key_Space, "^In attesa dell'uscita audio$"},
        {Qt::Key_Space, "^In pausa$"},      {Qt::Key_Right, position.pattern()},
        {Qt::Key_Left, position.pattern()}, {Qt::Key_Down, "^Volume 90%$"},
        {Qt::Key_Up, "^Volume 100%$"}};
    // The expected count rises by one per key, so a key that says nothing, or says twice, fails
    // here.
    int expected = 0;
    for (const auto& k : keys) {
      QTest::keyClick(strip, k.key);
      ++expected;
      QTRY_COMPARE(announced(mark).size(), expected);
      QVERIFY2(announced(mark).last().contains(QRegularExpression(k.said)),
               qPrintable(announced(mark).last()));
    }
    // Paused, Right and Left move by five seconds each way.
    const QStringList said = announced(mark);
    // The seconds of the first word, e.g. "1:07 di 3:20" gives "1:07", and 1*60+7 = 67.
    const auto seconds = [](const QString& text) {
      const QStringList mss = text.section(' ', 0, 0).split(':');
      return mss[0].toInt() * 60 + mss[1].toInt();
    };
    // said[3] follows Right and said[4] follows Left, e.g. 0:07 then 0:02 gives 5.
    QCOMPARE(seconds(said[3]) - seconds(said[4]), 5);
    // The keys must not have moved the focus off the player.
    QCOMPARE(focusWidgetName(), QStringLiteral("Player"));
  }

  void playerPositionIsAValueInSeconds() {
    PlayerStrip* strip = w_->player();
    QAccessibleValueInterface* value =
        QAccessible::queryAccessibleInterface(strip)->valueInterface();
    QVERIFY(value != nullptr);
    // Before any exercise is loaded, the maximum is zero.
    QCOMPARE(value->maximumValue().toDouble(), 0.0);
    QTest::mouseClick(child<QPushButton>("trx"), Qt::LeftButton);
    QTRY_VERIFY(value->maximumValue().toDouble() > 60);
    // The maximum is the duration in whole seconds, by integer division, e.g. 75500 ms gives 75.
    QCOMPARE(value->maximumValue().toDouble(), static_cast<double>(strip->durationMs() / 1000));
    QTest::keyClick(strip, Qt::Key_Space);
    QTRY_VERIFY(!strip->playing());
    // Moving the position is done while paused, so playback does not move it on before it is read
    // back.
    value->setCurrentValue(42.0);
    QTRY_COMPARE(value->currentValue().toDouble(), 42.0);
    QVERIFY(description(strip).contains(QStringLiteral("0:42 di ")));
    QCOMPARE(QAccessible::queryAccessibleInterface(strip)->text(QAccessible::Value).left(8),
             QStringLiteral("0:42 di "));
  }

  // The groups label's accessible name is the exercise's group text, as held in the shared state.
  void groupsTextIsReadable() {
    QTest::mouseClick(child<QPushButton>("trx"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("Command1"), Qt::LeftButton);
    QLabel* gruppi = w_->existingFinestra()->gruppi();
    QCOMPARE(name(gruppi), QString::fromStdString(w_->shared().testogruppi));
    QCOMPARE(description(gruppi), QStringLiteral("Gruppi dell'ultimo esercizio"));
  }

  // The groups must be said once when the window opens, and again for each Space and Return
  // pressed in it.
  void groupsAreReadWhenTheWindowOpensAndOnDemand() {
    QTest::mouseClick(child<QPushButton>("trx"), Qt::LeftButton);
    const qsizetype mark = log_.said.size();
    QTest::mouseClick(child<QPushButton>("Command1"), Qt::LeftButton);
    Finestra* f = w_->existingFinestra();
    QVERIFY(QTest::qWaitForWindowActive(f));
    // Introduced as a dialog; its text is no label that would be read with
    // the introduction, raw.
    QCOMPARE(role(f), QAccessible::Dialog);
    QCOMPARE(role(f->gruppi()), QAccessible::Paragraph);
    // The spoken form of the group text, which starts with the number of groups, 48 here.
    const QString groups = QString::fromStdString(spokenGroups(w_->shared().testogruppi));
    QVERIFY(groups.startsWith(QStringLiteral("48 gruppi. ")));
    QTRY_COMPARE(announced(mark), QStringList{groups});
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
      QTest::keyClick(f, key);
      // One announcement at opening, so Space brings the count to 2 and Return to 3.
      QTRY_COMPARE(announced(mark).size(), key == Qt::Key_Space ? 2 : 3);
      QCOMPARE(announced(mark).last(), groups);
    }
  }

  // The setup and About dialogs are opened through their menu actions, found by object name.
  void dialogsAreNamed() {
    w_->findChild<QAction*>("setup")->trigger();
    QCOMPARE(name(w_->existingSetup()->findChild<QLineEdit*>("amp")), QStringLiteral("Ampiezza"));
    everyStopIsNamed(w_->existingSetup());
    QCOMPARE(role(w_->existingSetup()), QAccessible::Dialog);
    w_->findChild<QAction*>("About")->trigger();
    everyStopIsNamed(w_->existingAbout());
    QCOMPARE(role(w_->existingAbout()), QAccessible::Dialog);
    // A dialog's summary reads its texts of three words or more.
    const QString version = name(w_->existingAbout()->findChild<QLabel*>("lblVersion"));
    // The version label's name must carry more than the version alone, at least three words.
    QVERIFY2(version.startsWith(QStringLiteral("Versione 1.0.0 ")), qPrintable(version));
    QVERIFY(version.split(' ').size() >= 3);
    QCOMPARE(name(w_->existingAbout()->findChild<QLabel*>("picIcon")),
             QStringLiteral("Icona di Tikora"));
  }
};

// The dialog font is set on the application before any window of the test is made.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  useDialogFont(app);
  AccessibilityTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "accessibility_test.moc"
