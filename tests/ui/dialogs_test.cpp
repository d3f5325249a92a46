// The setup and About dialogs, opened from the main window's menu and driven
// through their widgets on the offscreen platform.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "cwsetup.h"
#include "dialog_font.h"
#include "infor.h"
#include "temp_dir.h"
#include "tikora_window.h"
#include "twips.h"

using namespace tikora;

// Each test gets a fresh main window in a fresh temporary working directory, so files such as
// drupo.wav and DrupoSetup.txt are written there and start out absent.
class DialogsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<test::TempWorkingDir> dir_;
  std::unique_ptr<Tikora> w_;

  // Triggers a menu action of the main window by its object name, as choosing it from the menu
  // would.
  void menu(const char* item) { w_->findChild<QAction*>(QString::fromLatin1(item))->trigger(); }
  // The setup dialog the main window holds after the action, which the tests expect to be the one
  // already open, if any.
  CWsetup* openSetup() {
    menu("setup");
    return w_->existingSetup();
  }
  // Finds a child of any window by object name; null when absent or not a T.
  template <typename T = QWidget>
  static T* in(QWidget* window, const char* name) {
    return window->findChild<T*>(QString::fromLatin1(name));
  }

 private slots:
  void init() {
    dir_ = std::make_unique<test::TempWorkingDir>();
    w_ = std::make_unique<Tikora>([] {});
    w_->show();
    // Waiting until the window is active gives later focus and key tests a known starting point.
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
  }
  void cleanup() {
    w_.reset();
    dir_.reset();
  }

  void setupWindowAndPresets() {
    CWsetup* s = openSetup();
    QVERIFY(s && s->isVisible());
    QCOMPARE(s->windowTitle(), QStringLiteral("Setup"));
    // The expected places are in twips, and rectTw turns them into the pixel rectangle the dialog
    // must have.
    QCOMPARE(s->geometry(), rectTw(2430, 2700, 3135, 2985));
    QVERIFY(s->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(s->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(!s->windowIcon().isNull());
    QVERIFY(in<QRadioButton>(s, "Option1")->isChecked());
    QCOMPARE(in<QLineEdit>(s, "amp")->text(), QStringLiteral("20000"));
    const struct {
      const char* name;
      const char* text;
      QRect twips;
    } controls[] = {{"Label1_0", "Frequenza di campionamento:", {240, 240, 2175, 255}},
                    {"Option1", "11025Hz", {240, 480, 975, 375}},
                    {"Option2", "22050Hz", {240, 840, 975, 375}},
                    {"Option3", "44100Hz", {240, 1200, 975, 375}},
                    {"Label1_1", "Ampiezza:", {240, 1800, 855, 255}},
                    {"amp", "20000", {1200, 1800, 615, 285}},
                    {"Command1", "OK", {240, 2400, 2655, 375}}};
    for (const auto& c : controls) {
      QWidget* widget = in(s, c.name);
      QVERIFY2(widget, c.name);
      const QRect& t = c.twips;
      QCOMPARE(widget->geometry(), rectTw(t.x(), t.y(), t.width(), t.height()));
      QCOMPARE(widget->property("text").toString(), QString::fromLatin1(c.text));
    }
  }

  void openPresetsAgainOverUnconfirmedEdits() {
    // The shared values are set directly, so the dialog must show them when it opens.
    w_->shared().fcamp = 22050;
    w_->shared().ampiezza = 1234.5;
    CWsetup* s = openSetup();
    QVERIFY(in<QRadioButton>(s, "Option2")->isChecked());
    QCOMPARE(in<QLineEdit>(s, "amp")->text(), QStringLiteral("1234.5"));
    in<QRadioButton>(s, "Option3")->setChecked(true);
    in<QLineEdit>(s, "amp")->setText("99");
    // Opening again must reuse the dialog and reset its widgets to the shared values, dropping the
    // unconfirmed edits.
    QCOMPARE(openSetup(), s);  // the same dialog
    QVERIFY(in<QRadioButton>(s, "Option2")->isChecked());
    QCOMPARE(in<QLineEdit>(s, "amp")->text(), QStringLiteral("1234.5"));
    QCOMPARE(w_->shared().fcamp, 22050);
  }

  // The amplitude the shared state must hold after OK: 1000 for 500, empty or letters, 25000 when
  // a blank is inside, 1234 when a decimal comma cuts the number, and 32767 for a value too loud.
  void okRules_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("ampiezza");
    QTest::newRow("500") << "500" << 1000.0;
    QTest::newRow("empty") << "" << 1000.0;
    QTest::newRow("letters") << "forte" << 1000.0;
    QTest::newRow("blank inside") << "25 000" << 25000.0;
    QTest::newRow("decimal comma") << "1234,5" << 1234.0;
    QTest::newRow("too loud") << "40000" << 32767.0;
  }
  void okRules() {
    QFETCH(QString, text);
    QFETCH(double, ampiezza);
    CWsetup* s = openSetup();
    QTest::mouseClick(in<QRadioButton>(s, "Option3"), Qt::LeftButton);
    in<QLineEdit>(s, "amp")->setText(text);
    QTest::mouseClick(in<QPushButton>(s, "Command1"), Qt::LeftButton);
    // In every row the chosen 44100 rate is confirmed together with the amplitude.
    QCOMPARE(w_->shared().ampiezza, ampiezza);
    QCOMPARE(w_->shared().fcamp, 44100);
    QVERIFY(!s->isVisible());
    // OK hides the dialog and keeps it, unlike the close box, which destroys it.
    QCOMPARE(w_->existingSetup(), s);  // hidden, not destroyed
  }

  void closeBoxDiscardsTheEdits() {
    QPointer<CWsetup> s = openSetup();
    in<QRadioButton>(s, "Option2")->setChecked(true);
    in<QLineEdit>(s, "amp")->setText("5000");
    s->close();
    // QTRY waits, because the dialog may be destroyed only once the event loop runs again.
    QTRY_VERIFY(s.isNull());
    // The shared values are still the defaults, 11025 and 20000.
    QCOMPARE(w_->shared().fcamp, 11025);
    QCOMPARE(w_->shared().ampiezza, 20000.0);
    QVERIFY(openSetup() != nullptr);
    QCOMPARE(in<QLineEdit>(w_->existingSetup(), "amp")->text(), QStringLiteral("20000"));
  }

  void confirmedValuesReachTheExerciseAndTheSettingsFile() {
    CWsetup* s = openSetup();
    in<QRadioButton>(s, "Option3")->setChecked(true);
    in<QLineEdit>(s, "amp")->setText("30000");
    // the main window stays usable while the dialog is open
    QTest::mouseClick(w_->findChild<QPushButton*>("trx"), Qt::LeftButton);
    // The generation before OK still uses the old sample rate, since the edits are not yet
    // confirmed.
    QCOMPARE(w_->shared().fcamp, 11025);
    QTest::mouseClick(in<QPushButton>(s, "Command1"), Qt::LeftButton);
    // A rise and fall time of 0 is set before generating again.
    w_->findChild<QLineEdit*>("shp")->setText("0");
    QTest::mouseClick(w_->findChild<QPushButton*>("trx"), Qt::LeftButton);
    // drupo.wav is written in the temporary working directory set up in init.
    std::ifstream wav("drupo.wav", std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(wav)), {});
    QVERIFY(bytes.size() > 44);
    // In the canonical 44-byte WAV header the sample rate is a little-endian number at offset 24;
    // three bytes are enough for 44100.
    QCOMPARE(bytes[24] | bytes[25] << 8 | bytes[26] << 16, 44100);
    int peak = 0;
    // After the 44-byte header, each sample is a signed 16-bit little-endian value; the largest
    // positive one is kept.
    for (std::size_t k = 44; k + 1 < bytes.size(); k += 2)
      peak =
          std::max(peak, static_cast<int>(static_cast<std::int16_t>(bytes[k] | bytes[k + 1] << 8)));
    // The highest sample must sit just below the confirmed amplitude of 30000, never above it.
    QVERIFY(peak <= 30000 && peak > 29900);
    // The exit button saves the settings, which must end with the confirmed rate and amplitude,
    // each between a blank and CRLF.
    QTest::mouseClick(w_->findChild<QPushButton*>("esci"), Qt::LeftButton);
    std::ifstream saved("DrupoSetup.txt", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(saved)), {});
    QVERIFY(text.ends_with("\r\n 44100 \r\n 30000 \r\n"));
  }

  void aboutTextsAndPlaces() {
    menu("About");
    Infor* a = w_->existingAbout();
    QVERIFY(a && a->isVisible());
    QCOMPARE(a->windowTitle(), QStringLiteral("Informazioni su Tikora"));
    QCOMPARE(in<QLabel>(a, "lblVersion")->text(), QStringLiteral("Versione 1.0.0"));
    QVERIFY(in<QLabel>(a, "lblTitle")->text().startsWith(QStringLiteral("Tikora  by ")));
    QVERIFY(in<QLabel>(a, "lblTitle")->text().size() > 11);
    QVERIFY(in<QLabel>(a, "lblTitle")->font().bold());
    QCOMPARE(in<QLabel>(a, "lblDisclaimer")->text(),
             QString::fromUtf8("Avviso: il programma genera file \".wav\" di lunghezza elevata. "
                               "Esempio: 48 gruppi a 35cpm e 11KHz occupano circa 10Mega."));
    QVERIFY(!in<QLabel>(a, "Label1")->text().isEmpty());
    QCOMPARE(in<QPushButton>(a, "cmdSysInfo")->text(), QStringLiteral("&System Info..."));
    // The About dialog has a fixed size, with no minimize or maximize buttons.
    QCOMPARE(a->geometry(), rectTw(2340, 1935, 5730, 3555));
    QCOMPARE(a->minimumSize(), a->maximumSize());
    QVERIFY(!(a->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(in<QLabel>(a, "picIcon")->pixmap().size(), QSize(32, 32));
    QCOMPARE(in<QLabel>(a, "picIcon")->geometry(), rectTw(240, 240, 540, 540));
    // no window icon: one without a single visible pixel, and not the program's
    const QIcon icon = a->windowIcon();
    QVERIFY(!icon.availableSizes().isEmpty());
    for (const QSize& size : icon.availableSizes()) {
      const QImage picture = icon.pixmap(size).toImage();
      for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) QCOMPARE(qAlpha(picture.pixel(x, y)), 0);
    }
  }

  // A generation started while the setup dialog has the focus must leave both the focused option
  // and its checked state as they were.
  void aGenerationMovesNothingInTheSetupDialog() {
    CWsetup* s = openSetup();
    QVERIFY(QTest::qWaitForWindowActive(s));
    in(s, "Option2")->setFocus();
    in<QRadioButton>(s, "Option2")->setChecked(true);
    QCOMPARE(QApplication::focusWidget(), in(s, "Option2"));
    // a generation while the dialog has the focus queues its presses there
    w_->findChild<QPushButton*>("trx")->click();
    // Delivers the events the generation queued, before the focus and the option are checked.
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), in(s, "Option2"));
    QVERIFY(in<QRadioButton>(s, "Option2")->isChecked());
  }

  // The main Return key and the keypad Enter, which carries the keypad modifier, must act alike.
  void setupOkIsPressedByEnterOnlyWithTheFocus_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
  }
  void setupOkIsPressedByEnterOnlyWithTheFocus() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    CWsetup* s = openSetup();
    QVERIFY(QTest::qWaitForWindowActive(s));
    in<QLineEdit>(s, "amp")->setText("25000");
    // in the text box Enter presses nothing
    in(s, "amp")->setFocus();
    // Enter in the amplitude box must neither close the dialog nor confirm the value.
    QTest::keyClick(in(s, "amp"), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(s->isVisible());
    QCOMPARE(w_->shared().ampiezza, 20000.0);
    // on OK it presses OK
    in(s, "Command1")->setFocus();
    // With the focus on OK, the same key confirms 25000 and hides the dialog.
    QTest::keyClick(in(s, "Command1"), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(!s->isVisible());
    QCOMPARE(w_->shared().ampiezza, 25000.0);
  }

  // The wrapped texts keep to their labels' places: nothing is cut off at the
  // bottom in the program's dialog font.
  void aboutTextsFitTheirLabels_data() {
    // Each row gives a label's object name and its expected place, converted from twips.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::newRow("notice") << QStringLiteral("Label1") << rectTw(1080, 1200, 3615, 855);
    QTest::newRow("disclaimer") << QStringLiteral("lblDisclaimer") << rectTw(255, 2625, 3870, 825);
  }
  void aboutTextsFitTheirLabels() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    menu("About");
    auto* l = w_->existingAbout()->findChild<QLabel*>(name);
    QCOMPARE(l->geometry(), place);
    QVERIFY(l->wordWrap());
    // The text is laid out in the label's content width with a nearly unlimited height, so the
    // height it needs can be compared with the height the label has.
    const QRect room = l->contentsRect();
    const QRect used = l->fontMetrics().boundingRect(
        QRect(room.topLeft(), QSize(room.width(), 10000)), Qt::TextWordWrap, l->text());
    QVERIFY2(used.height() <= room.height(),
             qPrintable(QStringLiteral("%1 of %2 pixels").arg(used.height()).arg(room.height())));
  }

  void aboutFocusAndTabOrder() {
    menu("About");
    Infor* a = w_->existingAbout();
    QVERIFY(QTest::qWaitForWindowActive(a));
    // The About dialog opens with the focus on OK, and Tab then goes to the icon, to System Info
    // and back to OK.
    QCOMPARE(QApplication::focusWidget(), in(a, "cmdOK"));
    for (const char* name : {"picIcon", "cmdSysInfo", "cmdOK"}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), in(a, name));
    }
  }

  // A key of 0 stands for a mouse click on OK instead of a key.
  void aboutClosesWithEnterEscAndOk_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("OK") << 0;
  }
  void aboutClosesWithEnterEscAndOk() {
    QFETCH(int, key);
    menu("About");
    QPointer<Infor> a = w_->existingAbout();
    menu("About");
    // A second menu choice must return the dialog already open, not make another one.
    QCOMPARE(w_->existingAbout(), a.data());  // one dialog, brought to the front
    QVERIFY(QTest::qWaitForWindowActive(a));
    if (key)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    else
      QTest::mouseClick(in<QPushButton>(a, "cmdOK"), Qt::LeftButton);
    // The guarded pointer turns null once the dialog is destroyed, so the next menu choice makes a
    // new one.
    QTRY_VERIFY(a.isNull());
    menu("About");
    QVERIFY(w_->existingAbout() != nullptr);  // created anew
  }

  void systemInfoIsUnavailableHere() {
    menu("About");
    Infor* a = w_->existingAbout();
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::Warning;
    QList<QAbstractButton*> buttons;
    // The click below blocks while the modal message box runs, so this zero-delay timer fires
    // inside the box's own event loop; it records the box and accepts it, which lets the click
    // return.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      title = box->windowTitle();
      text = box->text();
      icon = box->icon();
      buttons = box->buttons();
      QCOMPARE(box->standardButtons(), QMessageBox::Ok);
      box->accept();
    });
    QTest::mouseClick(in<QPushButton>(a, "cmdSysInfo"), Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("Tikora"));
    QCOMPARE(text,
             QStringLiteral("Le informazioni sul sistema non sono disponibili in questa fase"));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(buttons.size(), 1);
    // Dismissing the message box leaves the About dialog open.
    QVERIFY(a->isVisible());
  }
};

// The dialog font is set on the application before the main window of any test is made.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  useDialogFont(app);
  DialogsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "dialogs_test.moc"
