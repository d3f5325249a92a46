// The main window and the groups window, driven through their real widgets
// on the offscreen platform.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "dialog_font.h"
#include "files.h"
#include "finestra.h"
#include "player_strip.h"
#include "served_window.h"
#include "temp_dir.h"
#include "tikora_window.h"
#include "twips.h"

using namespace tikora;

namespace {

// Counts the presses of the Up arrow that reach one widget.
class UpPresses final : public QObject {
 public:
  // The filter is installed on construction. It counts Up key presses and passes every event on,
  // so the widget still handles them.
  explicit UpPresses(QWidget* target) { target->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Up)
      ++count;
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

// Each test gets a fresh temporary working directory and a new window, so the files it writes do
// not carry over to the next test; ends_ counts calls of the window's end callback.
class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<test::TempWorkingDir> dir_;
  std::unique_ptr<Tikora> w_;
  int ends_ = 0;

  // Looks a child up by object name. The default type suits geometry checks, and a child of
  // another type gives null.
  template <typename T = QWidget>
  T* child(const char* name) {
    return w_->findChild<T*>(QString::fromLatin1(name));
  }
  void click(const char* name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
  QString status() { return child<QLabel>("stato")->text(); }
  void startWindow() {
    // The callback counts how often the window runs its ending, which several tests expect to
    // happen exactly once.
    w_ = std::make_unique<test::ServedWindow>([this] { ++ends_; });
    w_->show();
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
  }

 private slots:
  void init() {
    dir_ = std::make_unique<test::TempWorkingDir>();
    ends_ = 0;
    startWindow();
  }
  void cleanup() {
    w_.reset();
    dir_.reset();
  }

  void window() {
    QCOMPARE(w_->windowTitle(), QStringLiteral("Tikora"));
    QCOMPARE(w_->centralWidget()->size(), QSize(px(4455), px(3330)));
    QCOMPARE(w_->centralWidget()->mapToGlobal(QPoint(0, 0)), QPoint(px(2295), px(2475)));
    QVERIFY(w_->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(w_->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!w_->windowIcon().isNull());
    QCOMPARE(w_->windowIcon().availableSizes().value(0), QSize(16, 16));
    // Keyboard focus starts in the speed box.
    QCOMPARE(QApplication::focusWidget(), child("cpm"));
  }

  void controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<bool>("fitsText");
    // A row with fits set expects the width to follow the text's size hint instead of the width
    // given in the row.
    const auto row = [](const char* name, const char* text, QRect r, bool fits = false) {
      QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(text) << r << fits;
    };
    row("cpm", "35", {1080, 330, 615, 285});
    row("grp", "48", {1080, 840, 615, 285});
    row("frqz", "750", {1080, 1320, 615, 285});
    row("shp", "5", {1080, 1800, 615, 285});
    row("trx", "&Genera && Tx", {2040, 360, 2055, 495});
    row("esci", "&Esci", {2040, 1800, 2055, 375});
    row("Label1", "Velocità", {120, 390, 570, 195}, true);
    row("Label2", "Frequenza", {120, 1350, 750, 195}, true);
    row("Label3", "Gruppi", {120, 870, 735, 255});
    row("Label4", "Tr/Tf (ms)", {120, 1830, 855, 255});
    row("stato", "Stato: pronto", {120, 2280, 915, 195}, true);
    row("Player", "", {120, 2520, 4215, 615});
    row("Command1", "Visualizza gruppi", {2040, 1080, 2055, 495});
  }
  void controls() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, twips);
    QFETCH(bool, fitsText);
    QWidget* c = child(name.toLatin1().constData());
    QVERIFY(c);
    // The row's twips are turned into the expected rectangle with rectTw, the same helper used for
    // the groups label below.
    const QRect expected = rectTw(twips.x(), twips.y(), twips.width(), twips.height());
    QCOMPARE(c->pos(), expected.topLeft());
    QCOMPARE(c->height(), expected.height());
    if (fitsText)
      QCOMPARE(c->width(), c->sizeHint().width());
    else
      QCOMPARE(c->width(), expected.width());
    if (auto* box = qobject_cast<QLineEdit*>(c)) QCOMPARE(box->text(), text);
    if (auto* b = qobject_cast<QPushButton*>(c)) QCOMPARE(b->text(), text);
    if (auto* l = qobject_cast<QLabel*>(c)) {
      QCOMPARE(l->text(), text);
      // Labels take no focus, which keeps them out of the tab order checked below.
      QCOMPARE(l->focusPolicy(), Qt::NoFocus);
    }
  }

  void statusLineIsBlue() {
    QCOMPARE(child<QLabel>("stato")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  }

  void menu() {
    const QList<QAction*> titles = w_->menuBar()->actions();
    QCOMPARE(titles.size(), 1);
    QCOMPARE(titles[0]->text(), QStringLiteral("&Info && Setup"));
    const QList<QAction*> items = titles[0]->menu()->actions();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0]->text(), QStringLiteral("&Setup"));
    QCOMPARE(items[1]->text(), QStringLiteral("&About"));
    for (QAction* a : items) QVERIFY(a->shortcut().isEmpty());
  }

  void altIOpensTheMenu() {
    QMenu* menu = w_->menuBar()->actions().value(0)->menu();
    QTest::keyClick(child("cpm"), Qt::Key_I, Qt::AltModifier);
    QTRY_VERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
  }

  void tabOrder() {
    // Each Tab moves one step from where the previous step left the focus. The list ends at cpm,
    // where the focus started, so it covers one full cycle.
    const QStringList forward = {"grp", "frqz", "shp", "trx", "esci", "Player", "Command1", "cpm"};
    for (const QString& name : forward) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(), name);
    }
    // The backward order is the forward cycle reversed, without cpm at its head since the focus is
    // already there, plus cpm at the end: Command1, Player, esci, trx, shp, frqz, grp, cpm.
    QStringList backward = forward;
    std::reverse(backward.begin(), backward.end());
    backward.removeFirst();
    backward.append("cpm");
    for (const QString& name : backward) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
      QCOMPARE(QApplication::focusWidget()->objectName(), name);
    }
  }

  void altGGeneratesAndUpArrowsGoToTheFocus() {
    QSignalSpy changes(w_.get(), &Tikora::statusChanged);
    w_->player()->setFocus();
    // from silence, so that all ten presses are needed to reach full volume
    for (int i = 0; i < 10; ++i) QTest::keyClick(w_->player(), Qt::Key_Down);
    // Ten Down presses from the start must leave the volume at zero.
    QCOMPARE(w_->player()->volume(), 0.0f);
    QTest::keyClick(w_->player(), Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(changes.size(), 2);  // a mnemonic animates the click first
    QCOMPARE(status(), QStringLiteral("Stato: pronto"));
    QVERIFY(std::filesystem::exists("drupo.wav"));
    // The player is pointed at the absolute path of the written file.
    QCOMPARE(w_->player()->source(),
             QString::fromStdString(std::filesystem::absolute("drupo.wav").string()));
    // the ten Up-arrow presses reach the focused strip once the command is done
    w_->player()->setFocus();
    QTRY_VERIFY(qFuzzyCompare(w_->player()->volume(), 1.0f));
  }

  void enterAndEscDoNothing() {
    // Neither Enter nor Esc in a text box may generate, close or end the window.
    QSignalSpy changes(w_.get(), &Tikora::statusChanged);
    for (const char* name : {"cpm", "grp", "frqz", "shp"}) {
      QTest::keyClick(child(name), Qt::Key_Return);
      QTest::keyClick(child(name), Qt::Key_Escape);
    }
    QCOMPARE(changes.size(), 0);
    QVERIFY(w_->isVisible());
    QCOMPARE(ends_, 0);
  }

  void enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (const char* button : {"trx", "esci", "Command1"}) {
      // Return with no modifier and keypad Enter with the keypad modifier are each tried on every
      // button.
      QTest::addRow("%s Enter", button) << button << int(Qt::Key_Return) << int(Qt::NoModifier);
      QTest::addRow("%s keypad Enter", button)
          << button << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
  }
  void enterPressesTheFocusedButton() {
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QSignalSpy changes(w_.get(), &Tikora::statusChanged);
    QWidget* b = child(button.toLatin1().constData());
    b->setFocus();
    QTest::keyClick(b, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // exactly the one button, once
    QCOMPARE(changes.size(), button == "trx" ? 2 : 0);
    // Only esci runs the ending, and only Command1 leaves the groups window shown.
    QCOMPARE(ends_, button == "esci" ? 1 : 0);
    QCOMPARE(w_->existingFinestra() != nullptr && w_->existingFinestra()->isVisible(),
             button == "Command1");
  }

  void focusStaysWhereItWasAfterAGeneration_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("click");  // else Alt+G
    for (const char* name : {"cpm", "grp", "frqz", "shp", "trx", "esci", "Player", "Command1"})
      QTest::addRow("%s, Alt+G", name) << name << false;
    QTest::newRow("a click on trx") << "trx" << true;
  }
  void focusStaysWhereItWasAfterAGeneration() {
    QFETCH(QString, focus);
    QFETCH(bool, click);
    QSignalSpy changes(w_.get(), &Tikora::statusChanged);
    QWidget* start = child(focus.toLatin1().constData());
    start->setFocus();
    QCOMPARE(QApplication::focusWidget(), start);
    // The frequency text is kept so the Up presses can be shown to leave it unchanged.
    const QString text = child<QLineEdit>("frqz")->text();
    // The presses are counted on the widget that held the focus before the generation.
    UpPresses presses(start);
    if (click)
      this->click("trx");
    else
      QTest::keyClick(start, Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(changes.size(), 2);
    QCOMPARE(status(), QStringLiteral("Stato: pronto"));
    // the ten queued presses reach the focused widget, and move nothing
    QTRY_COMPARE(presses.count, 10);
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), start);
    for (const char* name : {"cpm", "grp", "frqz", "shp"})
      QVERIFY2(!child<QLineEdit>(name)->hasSelectedText(), name);
    QCOMPARE(child<QLineEdit>("frqz")->text(), text);
  }

  void textBoxesHoldFortyThousandCharacters_data() {
    QTest::addColumn<int>("field");
    QTest::newRow("cpm") << 0;
    QTest::newRow("grp") << 1;
    QTest::newRow("frqz") << 2;
    QTest::newRow("shp") << 3;
  }
  void textBoxesHoldFortyThousandCharacters() {
    QFETCH(int, field);
    const char* names[] = {"cpm", "grp", "frqz", "shp"};
    std::string lines[] = {"35", "48", "750", "5"};
    std::string text;
    // Every thousandth character is a two-byte sequence that counts as one character, so the 40000
    // characters take 40040 bytes.
    for (int k = 0; k < 40000; ++k)
      text += k % 1000 == 999 ? "\xc3\xa8" : std::string(1, '0' + k % 10);
    lines[field] = text;
    // Builds the whole settings file: the four fields, then the sample rate and the amplitude
    // padded with spaces, each ended by CR LF. It reads lines by reference, so a later change to
    // lines shows in the next call.
    const auto file = [&lines](const std::string& last) {
      std::string all;
      for (const std::string& line : lines) all += line + "\r\n";
      return all + " 11025 \r\n " + last + " \r\n";
    };
    // from the settings file into the box, and back at exit
    w_.reset();
    test::writeFile("DrupoSetup.txt", file("20000"));
    startWindow();
    auto* box = child<QLineEdit>(names[field]);
    QCOMPARE(box->text(), QString::fromStdString(text));
    QCOMPARE(box->text().size(), 40000);
    // typing goes on past any length
    box->setFocus();
    // Moves the cursor to the end without selecting, so the typed characters are appended rather
    // than replacing the text.
    box->end(false);
    QTest::keyClicks(box, "ab");
    lines[field] = text + "ab";
    w_->close();
    QCOMPARE(ends_, 1);
    // Because lines now holds the field with ab appended, the expected file is that longer field
    // with everything else as it was read.
    QCOMPARE(test::readAll("DrupoSetup.txt"), file("20000"));
  }

  void badSpeedWidensTheStatusLine() {
    const int narrow = child("stato")->width();
    // A speed of 10 is rejected, so no file is written and the status line grows from its narrow
    // ready width to the width of the longer message.
    child<QLineEdit>("cpm")->setText("10");
    click("trx");
    QCOMPARE(status(), QString::fromUtf8("Stato: velocità errata"));
    QVERIFY(child("stato")->width() > narrow);
    QCOMPARE(child("stato")->width(), child("stato")->sizeHint().width());
    QVERIFY(!std::filesystem::exists("drupo.wav"));
  }

  // Posts a press and a release on a button, as the window system queues them.
  static void queueClick(QPushButton* b) {
    // Press and release both go to the button's centre. The press reports the left button held and
    // the release reports none, since the buttons argument is the state after each event.
    const QPoint centre = b->rect().center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
      QCoreApplication::postEvent(
          b, new QMouseEvent(type, centre, b->mapToGlobal(centre), Qt::LeftButton,
                             type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                             Qt::NoModifier));
  }

  void inputDuringAGenerationIsDropped() {
    QSignalSpy changes(w_.get(), &Tikora::statusChanged);
    // clicks that arrive while the exercise is written
    queueClick(child<QPushButton>("trx"));
    queueClick(child<QPushButton>("Command1"));
    // The two queued clicks wait in the event queue while this click runs a generation directly,
    // and processing them afterwards must add nothing.
    child<QPushButton>("trx")->click();
    QCoreApplication::processEvents();
    QCOMPARE(changes.size(), 2);  // one generation: started, ready
    QVERIFY(!w_->existingFinestra()->isVisible());
    // the same input at rest is handled
    queueClick(child<QPushButton>("Command1"));
    QCoreApplication::processEvents();
    QVERIFY(w_->existingFinestra()->isVisible());
    queueClick(child<QPushButton>("trx"));
    QCoreApplication::processEvents();
    // A second generation adds its two changes to the first two.
    QCOMPARE(changes.size(), 4);
  }

  void maximizingMovesNothing() {
    const QRect before = child("Command1")->geometry();
    w_->showMaximized();
    QTRY_VERIFY(w_->isMaximized());
    // The controls keep their fixed geometry when the window is maximized.
    QCOMPARE(child("Command1")->geometry(), before);
  }

  void groupsWindowBeforeAnyGeneration() {
    QVERIFY(!w_->existingFinestra());
    click("Command1");
    Finestra* f = w_->existingFinestra();
    QVERIFY(f && f->isVisible());
    // The window opens even with no exercise yet: it is empty and takes the focus.
    QTRY_VERIFY(f->hasFocus());
    QCOMPARE(f->windowTitle(), QStringLiteral("Gruppi"));
    QCOMPARE(f->gruppi()->text(), QString());
    // A height of px(700) matches the formula checked below with no text: 0 / 264 * 2000 + 700.
    QCOMPARE(f->frameGeometry().height(), px(700));
    QCOMPARE(f->width(), px(4530));
    // QRect's bottom is inclusive, so bottom() + 1 is the first row under the main window's frame.
    // The groups window sits directly below it, with the left edges aligned.
    QCOMPARE(f->frameGeometry().top(), w_->frameGeometry().bottom() + 1);
    QCOMPARE(f->frameGeometry().left(), w_->frameGeometry().left());
    QVERIFY(f->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(f->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(f->gruppi()->geometry(), rectTw(0, 120, 4500, 4680));
    QVERIFY(f->gruppi()->font().bold());
    QVERIFY(f->gruppi()->wordWrap());
  }

  void groupsWindowFollowsEveryGeneration_data() {
    QTest::addColumn<QString>("groups");
    QTest::addColumn<double>("height");
    // Each group takes six characters, and the expected heights follow length / 264 * 2000 + 700.
    // One group gives 6 / 264 * 2000 + 700 ≈ 745.45, and 48 groups give 288 characters and ≈
    // 2881.82.
    QTest::newRow("1") << "1" << 745.45;
    QTest::newRow("48") << "48" << 2881.82;
    QTest::newRow("100") << "100" << 5245.45;
  }
  void groupsWindowFollowsEveryGeneration() {
    QFETCH(QString, groups);
    QFETCH(double, height);
    child<QLineEdit>("grp")->setText(groups);
    click("trx");
    Finestra* f = w_->existingFinestra();
    QVERIFY(f);
    QVERIFY(!f->isVisible());  // a generation never shows it
    QCOMPARE(f->gruppi()->text().size(), 6 * groups.toInt());
    click("Command1");
    QVERIFY(f->isVisible());
    QCOMPARE(f->frameGeometry().height(), px(height));
    QCOMPARE(f->gruppi()->text(), QString::fromStdString(w_->shared().testogruppi));
  }

  void groupsWindowChangesWhileOpen() {
    click("Command1");
    Finestra* f = w_->existingFinestra();
    click("trx");
    const QString first = f->gruppi()->text();
    // 288 characters are the 48 default groups at six characters each.
    QCOMPARE(first.size(), 288);
    child<QLineEdit>("grp")->setText("2");
    click("trx");
    QCOMPARE(f->gruppi()->text().size(), 12);
    // Two groups give 12 characters, so the open window is resized to 12 / 264 * 2000 + 700 ≈
    // 790.91.
    QCOMPARE(f->frameGeometry().height(), px(12.0 / 264 * 2000 + 700));
    QCOMPARE(w_->existingFinestra(), f);  // still the one window
  }

  void groupsWindowIsCreatedAnewBelowTheMainWindow() {
    click("Command1");
    // A QPointer lets the test see the window go away once it is closed.
    QPointer<Finestra> first = w_->existingFinestra();
    const QPoint placed = first->frameGeometry().topLeft();
    w_->move(w_->pos() + QPoint(40, 30));
    click("Command1");  // shown again where it was
    QCOMPARE(first->frameGeometry().topLeft(), placed);
    first->close();
    // Closing destroys the window, and the next click builds a new one placed below the moved main
    // window instead of at the old place.
    QTRY_VERIFY(first.isNull());
    click("Command1");
    Finestra* again = w_->existingFinestra();
    QVERIFY(again);
    QCOMPARE(again->frameGeometry().top(), w_->frameGeometry().bottom() + 1);
    QCOMPARE(again->frameGeometry().left(), w_->frameGeometry().left());
  }

  void exitButtonRunsTheSequenceOnce() {
    click("trx");
    QVERIFY(std::filesystem::exists("drupo.wav"));
    // Alt+E presses the Esci button through its mnemonic.
    QTest::keyClick(child("cpm"), Qt::Key_E, Qt::AltModifier);
    QTRY_COMPARE(ends_, 1);
    w_->close();
    // A later close must not run the ending a second time.
    QCOMPARE(ends_, 1);
    // The ending removes the audio file, keeps the settings file and clears the player's source.
    QVERIFY(!std::filesystem::exists("drupo.wav"));
    QVERIFY(std::filesystem::exists("DrupoSetup.txt"));
    QVERIFY(w_->player()->source().isEmpty());
  }

  void closingTheWindowRunsTheSequenceOnce() {
    click("trx");
    child<QLineEdit>("cpm")->setText("40");
    w_->close();
    // Closing twice still ends only once.
    w_->close();
    QCOMPARE(ends_, 1);
    QVERIFY(!std::filesystem::exists("drupo.wav"));
    // the next start reads what was saved
    w_.reset();
    // The new window reads the speed saved at the first close.
    startWindow();
    QCOMPARE(child<QLineEdit>("cpm")->text(), QStringLiteral("40"));
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  useDialogFont(app);
  MainWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "main_window_test.moc"
