// The sending page keyed as a learner keys it: key presses and releases (and
// the mouse button) with their own timestamps, sent to the key area; what is
// read as it goes, what a screen reader is told, and the score at the end.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "../practice/keying.h"
#include "announcer.h"
#include "key_pad.h"
#include "pulse_sidetone.h"
#include "sending_page.h"
#include "window_driver.h"

using namespace tikora;

namespace {

constexpr quint32 kLeftCtrl = 0xffe3;
constexpr quint32 kRightCtrl = 0xffe4;

// A key event as the window system gives it, with its own timestamp.
void sendKey(QWidget* to, bool press, int key, quint32 keysym, double ms, bool repeat = false) {
  const Qt::KeyboardModifiers modifiers =
      key == Qt::Key_Control ? Qt::ControlModifier : Qt::NoModifier;
  QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key, modifiers, 0, keysym, 0,
                  key == Qt::Key_Space ? QStringLiteral(" ") : QString(), repeat);
  event.setTimestamp(static_cast<quint64>(ms));
  QApplication::sendEvent(to, &event);
}

void sendMouse(QWidget* to, bool press, Qt::MouseButton button, double ms) {
  const QPointF at(5, 5);
  QMouseEvent event(press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, at,
                    to->mapToGlobal(at), button, press ? button : Qt::NoButton, Qt::NoModifier);
  event.setTimestamp(static_cast<quint64>(ms));
  QApplication::sendEvent(to, &event);
}

struct PaddleEvent {
  double ms;
  quint32 paddle;  // kLeftCtrl (dots) or kRightCtrl (dashes)
  bool press;
};

}  // namespace

class SendingPageTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<SendingPage> page_;
  KeyPad* pad() { return page_->findChild<KeyPad*>("tasto"); }
  QString decodedLabel() { return page_->findChild<QLabel*>("decodificato")->text(); }
  QString said() { return page_->findChild<Announcer*>()->text(); }
  void pressEnter(double ms) {
    sendKey(pad(), true, Qt::Key_Return, 0, ms);
    sendKey(pad(), false, Qt::Key_Return, 0, ms + 50);
  }
  // Keys `text` with the straight key `key`, `start` ms on.
  void keyText(const std::string& text, int key, quint32 keysym, double unit, double start,
               test::HandStyle hand = {}) {
    for (const test::KeyEdge& edge : test::keyingOf(text, unit, hand)) {
      sendKey(pad(), edge.down, key, keysym, start + edge.ms);
    }
  }

 private slots:
  void init() {
    page_ = std::make_unique<SendingPage>();
    page_->setTarget("PARIS PARIS");
    page_->show();
    pad()->setFocus();
  }

  // Space keyed at 20 wpm: each character appears, and is said, as soon as
  // the silence after it shows it ended; Fine scores it.
  void aStraightKeyIsReadAsItGoesAndScored() {
    const double unit = 60;
    std::string shownSoFar;
    const auto edges = test::keyingOf("PARIS PARIS", unit, {0.1, 0, 4});
    int characters = 0;
    for (std::size_t k = 0; k < edges.size(); ++k) {
      sendKey(pad(), edges[k].down, Qt::Key_Space, 0, 1000 + edges[k].ms);
      // A press after at least a character's silence: the last character is there.
      if (edges[k].down && k > 0 && edges[k].ms - edges[k - 1].ms > 2.5 * unit) {
        ++characters;
        const QString shown = decodedLabel().remove(QLatin1Char(' '));
        QCOMPARE(shown, QStringLiteral("PARISPARIS").left(characters));
        QCOMPARE(said(), shown.right(1));
        QCOMPARE(page_->decoded().remove(QLatin1Char(' ')), shown);
      }
    }
    QCOMPARE(characters, 9);
    pressEnter(1000 + edges.back().ms + 10);
    QCOMPARE(decodedLabel(), QStringLiteral("PARIS PARIS"));
    QCOMPARE(page_->score().comparison.score.correct, 10);
    const QString summary = page_->findChild<QLabel*>("sintesiTrasmissione")->text();
    QCOMPARE(summary, QStringLiteral("100 per cento corretto; nessun errore"));
    QVERIFY2(said().startsWith(summary), qPrintable(said()));
    const QString figures = page_->findChild<QLabel*>("figure")->text();
    QVERIFY2(figures.contains(QStringLiteral("Linea e punto: ")), qPrintable(figures));
    QVERIFY(std::abs(page_->score().figures.unitMs - unit) < 0.1 * unit);
  }

  // The last character shows up by itself once the key has stayed up a
  // character's silence, with no key press after it.
  void theLastCharacterShowsAfterItsSilence() {
    const double unit = 60;
    sendKey(pad(), true, Qt::Key_Space, 0, 10000);
    sendKey(pad(), false, Qt::Key_Space, 0, 10000 + 3 * unit);  // T
    QCOMPARE(decodedLabel(), QString());
    QTRY_COMPARE_WITH_TIMEOUT(decodedLabel(), QStringLiteral("T"), 2000);
    QCOMPARE(said(), QStringLiteral("T"));
  }

  // Exact keying gives the exact figures; the mouse button keys too; a
  // dropped character is found.
  void theMouseKeysAndTheFiguresAreShown() {
    const double unit = 60;  // 87.5 characters per minute
    for (const test::KeyEdge& edge : test::keyingOf("PARIS PRIS", unit)) {
      sendMouse(pad(), edge.down, Qt::LeftButton, 5000 + edge.ms);
    }
    QTest::mouseClick(page_->findChild<QPushButton*>("fine"), Qt::LeftButton);
    QCOMPARE(page_->decoded(), QStringLiteral("PARIS PRIS"));
    QCOMPARE(page_->score().comparison.score.dropped, 1);
    QCOMPARE(page_->findChild<QLabel*>("figure")->text(),
             QStringLiteral("Velocità: 88 caratteri al minuto (20 parole al minuto)\n"
                            "Linea e punto: 3,0 a 1 (ideale 3 a 1)\n"
                            "Spazi fra elementi, caratteri e parole: 1,0 : 3,0 : 7,0 "
                            "(ideale 1 : 3 : 7)\n"
                            "Variazione: punti 0%, linee 0%, spazi fra elementi 0%, fra "
                            "caratteri 0%"));
  }

  // Auto-repeated presses change nothing; with Left Ctrl as the key, Space
  // and Right Ctrl do nothing.
  void onlyTheChosenKeyKeysAndAutoRepeatIsIgnored() {
    page_->findChild<QComboBox*>("strumento")->setCurrentIndex(1);  // Left Ctrl
    const double unit = 80;
    double start = 2000;
    for (const test::KeyEdge& edge : test::keyingOf("MOTO", unit)) {
      sendKey(pad(), edge.down, Qt::Key_Control, kLeftCtrl, start + edge.ms);
      if (edge.down) {  // the window system repeats a held key
        sendKey(pad(), false, Qt::Key_Control, kLeftCtrl, start + edge.ms + 30, true);
        sendKey(pad(), true, Qt::Key_Control, kLeftCtrl, start + edge.ms + 30, true);
        sendKey(pad(), true, Qt::Key_Space, 0, start + edge.ms + 35);
        sendKey(pad(), false, Qt::Key_Space, 0, start + edge.ms + 40);
        sendKey(pad(), true, Qt::Key_Control, kRightCtrl, start + edge.ms + 45);
        sendKey(pad(), false, Qt::Key_Control, kRightCtrl, start + edge.ms + 50);
      }
    }
    pressEnter(start + 5000);
    QCOMPARE(page_->decoded(), QStringLiteral("MOTO"));
  }

  // The same paddle sequence in modes A and B: squeezed for a dot and a
  // dash and let go while the dash sounds, mode B adds a dot (R instead of
  // A). Then the dot memory: a dot tapped while a dash sounds follows it.
  void thePaddlesKeyInModesAAndB_data() {
    QTest::addColumn<int>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("modo A") << 3 << QStringLiteral("A N");
    QTest::newRow("modo B") << 4 << QStringLiteral("R N");
  }
  void thePaddlesKeyInModesAAndB() {
    QFETCH(int, input);
    QFETCH(QString, expected);
    page_->findChild<QComboBox*>("strumento")->setCurrentIndex(input);
    page_->findChild<QSpinBox*>("velocitaKeyer")->setValue(60);  // 87.5 ms
    const std::vector<PaddleEvent> events = {
        // Squeeze: dot 0-87.5, dash 175-437.5, both let go at 200.
        {1000, kLeftCtrl, true},
        {1030, kRightCtrl, true},
        {1200, kLeftCtrl, false},
        {1200, kRightCtrl, false},
        // A word later: a dash, with the dot paddle tapped during it.
        {3000, kRightCtrl, true},
        {3050, kLeftCtrl, true},
        {3080, kLeftCtrl, false},
        {3100, kRightCtrl, false},
    };
    for (const PaddleEvent& e : events) sendKey(pad(), e.press, Qt::Key_Control, e.paddle, e.ms);
    pressEnter(3200);
    QCOMPARE(page_->decoded(), expected);
  }

  // The sidetone is open while the page is shown and follows the key: the
  // straight key at once, the paddles through the keyer, which ends a dot on
  // its own. Without a sound server the page says so, quietly.
  void theSidetoneFollowsTheKeyWhileThePageIsShown() {
    PulseSidetone* tone = page_->sidetone();
    QVERIFY(tone->isOpen());
    QCOMPARE(page_->findChild<QLabel*>("notaTono")->text(),
             QStringLiteral("Tono del tasto non disponibile"));
    sendKey(pad(), true, Qt::Key_Space, 0, 1000);
    QVERIFY(tone->keyDown());
    sendKey(pad(), false, Qt::Key_Space, 0, 1100);
    QVERIFY(!tone->keyDown());
    page_->findChild<QComboBox*>("strumento")->setCurrentIndex(3);
    sendKey(pad(), true, Qt::Key_Control, kLeftCtrl, 5000);
    QVERIFY(tone->keyDown());
    sendKey(pad(), false, Qt::Key_Control, kLeftCtrl, 5010);
    QTRY_VERIFY(!tone->keyDown());
    // a dash held while the page goes: its tone goes with the stream
    sendKey(pad(), true, Qt::Key_Control, kRightCtrl, 8000);
    QVERIFY(tone->keyDown());
    page_->hide();
    QVERIFY(!tone->isOpen());
    QVERIFY(!tone->keyDown());
    page_->show();
    QVERIFY(tone->isOpen());
  }

  // In the window the sidetone sounds at the exercise's frequency and rise
  // and fall time, as they are when the page is shown.
  void theSidetoneHasTheExercisesTone() {
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    test::WindowDriver driver;
    driver.open(home.filePath("dati"));
    driver.find<QSpinBox>("frequenza")->setValue(640);
    driver.find<QSpinBox>("salita")->setValue(8);
    auto* tabs = driver.find<QTabWidget>("schede");
    auto* tone = driver.w->findChild<SendingPage*>()->sidetone();
    QVERIFY(!tone->isOpen());
    tabs->setCurrentIndex(2);
    QVERIFY(tone->isOpen());
    QCOMPARE(tone->frequencyHz(), 640.0);
    QCOMPARE(tone->riseFallMs(), 8.0);
    tabs->setCurrentIndex(0);
    QVERIFY(!tone->isOpen());
  }

  // The page in the window: its tab and access key, and its groups drawn
  // from the lesson's characters.
  void theWindowHasTheSendingTab() {
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    test::WindowDriver driver;
    driver.open(home.filePath("dati"));
    driver.w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(driver.w.get()));
    driver.setUpLesson(3);  // K M U
    auto* tabs = driver.find<QTabWidget>("schede");
    QCOMPARE(tabs->tabText(2), QStringLiteral("Tras&missione"));
    QTest::keyClick(driver.w.get(), Qt::Key_M, Qt::AltModifier);
    QCOMPARE(tabs->currentIndex(), 2);
    QTest::keyClick(driver.w.get(), Qt::Key_Q, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), driver.find<KeyPad>("tasto"));
    QTest::mouseClick(driver.find<QPushButton>("nuovoTesto"), Qt::LeftButton);
    const QString target = driver.find<QLabel>("testoDaTrasmettere")->text();
    QCOMPARE(target.split(QLatin1Char(' ')).size(), 10);
    for (const QString& group : target.split(QLatin1Char(' '))) {
      QCOMPARE(group.size(), 5);
      for (const QChar c : group) QVERIFY2(QStringLiteral("KMU").contains(c), qPrintable(target));
    }
  }
};

QTEST_MAIN(SendingPageTest)
#include "sending_page_test.moc"
