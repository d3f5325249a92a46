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

#include <unistd.h>

#include <QTableWidget>
#include <utility>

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

// A MIDI adapter played by the test: the notes and the adapters plugged in
// and out wait in a queue, and a byte in a pipe wakes the page's reader as
// a sequencer's descriptor would. An open source listens to `inputs`.
class FakeMidiSource final : public MidiSource {
 public:
  FakeMidiSource(bool open, std::string inputs, std::vector<MidiEvent>* events)
      : inputs(std::move(inputs)), events_(events) {
    if (open && pipe(fds_) != 0) fds_[0] = fds_[1] = -1;
  }
  ~FakeMidiSource() override {
    for (const int fd : fds_)
      if (fd >= 0) close(fd);
  }
  bool available() const override { return !inputs.empty(); }
  std::string description() const override { return available() ? inputs : "none"; }
  int descriptor() const override { return fds_[0]; }
  std::vector<MidiEvent> take() override {
    char byte;
    while (read(fds_[0], &byte, 1) != 1) {
    }
    return std::exchange(*events_, {});
  }
  int wakeFd() const { return fds_[1]; }

  std::string inputs;

 private:
  std::vector<MidiEvent>* events_;
  int fds_[2] = {-1, -1};
};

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
    QCOMPARE(summary, QStringLiteral("10 su 10 caratteri giusti; nessun errore"));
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

  // X11 without detectable auto-repeat sends a held key as releases and
  // presses of one timestamp, unmarked: still one tone, a T. A release and
  // the next press at another time are the hand's: an I.
  void anUnmarkedRepeatOfXIsOneTone() {
    sendKey(pad(), true, Qt::Key_Space, 0, 1000);
    for (double ms = 1660; ms < 1900; ms += 40) {
      sendKey(pad(), false, Qt::Key_Space, 0, ms);
      sendKey(pad(), true, Qt::Key_Space, 0, ms);
    }
    sendKey(pad(), false, Qt::Key_Space, 0, 2000);
    pressEnter(2100);
    QCOMPARE(page_->decoded(), QStringLiteral("T"));
    QCOMPARE(page_->score().figures.dashes.count, 1);

    sendKey(pad(), true, Qt::Key_Space, 0, 5000);
    sendKey(pad(), false, Qt::Key_Space, 0, 5080);
    sendKey(pad(), true, Qt::Key_Space, 0, 5160);
    sendKey(pad(), false, Qt::Key_Space, 0, 5240);
    QTest::mouseClick(page_->findChild<QPushButton*>("fine"), Qt::LeftButton);
    QCOMPARE(page_->decoded(), QStringLiteral("I"));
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

  // A MIDI adapter of one note keys as a straight key; one of two notes
  // turns out to be paddles (the lower note the dots), and the instrument
  // follows. Without an adapter the page says so and keys as before.
  void aMidiAdapterKeysByItsNotes() {
    QCOMPARE(page_->findChild<QLabel*>("midi")->text(), QString());
    std::vector<MidiEvent> waiting;
    auto source = std::make_unique<FakeMidiSource>(true, "Adattatore:0", &waiting);
    const int wake = source->wakeFd();
    page_->setMidiSource(std::move(source));
    QCOMPARE(page_->findChild<QLabel*>("midi")->text(),
             QStringLiteral("Tasto MIDI: Adattatore:0."));
    const auto play = [&](const std::vector<MidiEvent>& events) {
      waiting = events;
      QVERIFY(write(wake, "x", 1) == 1);
      QTRY_VERIFY(waiting.empty());
    };
    std::vector<MidiEvent> straight;
    for (const test::KeyEdge& edge : test::keyingOf("PARIS", 60, {0.1, 0, 3}))
      straight.push_back(MidiNote{72, edge.down, 500 + edge.ms});
    play(straight);
    pressEnter(0);
    QCOMPARE(page_->decoded(), QStringLiteral("PARIS"));
    auto* input = page_->findChild<QComboBox*>("strumento");
    QCOMPARE(input->currentIndex(), 0);

    // Paddles at the keyer's 87.5 ms: a dash (higher note) alone, then a dot.
    page_->findChild<QSpinBox*>("velocitaKeyer")->setValue(60);
    play({MidiNote{74, true, 10000}, MidiNote{74, false, 10100}, MidiNote{72, true, 10500},
          MidiNote{72, false, 10550}});
    QCOMPARE(input->currentIndex(), 3);
    pressEnter(0);
    QCOMPARE(page_->decoded(), QStringLiteral("TE"));

    std::vector<MidiEvent> none;
    SendingPage without;
    without.setMidiSource(std::make_unique<FakeMidiSource>(false, "", &none));
    QCOMPARE(without.findChild<QLabel*>("midi")->text(),
             QStringLiteral("Nessun tasto MIDI: si trasmette con la tastiera o il mouse."));
  }

  // An adapter plugged in while the page is open is taken and said; one
  // pulled out while its note is held lets the tone go, and the next one
  // is read afresh: its other note is a straight key of its own, not the
  // second paddle of the one before.
  void anAdapterPluggedInOrOutIsFollowed() {
    std::vector<MidiEvent> waiting;
    auto owned = std::make_unique<FakeMidiSource>(true, "", &waiting);
    FakeMidiSource* source = owned.get();
    page_->setMidiSource(std::move(owned));
    auto* status = page_->findChild<QLabel*>("midi");
    QCOMPARE(status->text(),
             QStringLiteral("Nessun tasto MIDI: si trasmette con la tastiera o il mouse."));
    const auto play = [&](const std::vector<MidiEvent>& events) {
      waiting = events;
      QVERIFY(write(source->wakeFd(), "x", 1) == 1);
      QTRY_VERIFY(waiting.empty());
    };
    const auto plug = [&](const std::string& inputs, double ms) {
      source->inputs = inputs;
      play({MidiInputsChanged{ms}});
    };

    plug("Primo:0", 1000);
    QCOMPARE(status->text(), QStringLiteral("Tasto MIDI: Primo:0."));
    QCOMPARE(said(), status->text());
    play({MidiNote{60, true, 1100}, MidiNote{60, false, 1200}, MidiNote{60, true, 1300}});
    QVERIFY(page_->sidetone()->keyDown());
    plug("", 1400);
    QVERIFY(!page_->sidetone()->keyDown());
    QCOMPARE(status->text(),
             QStringLiteral("Tasto MIDI scollegato: si trasmette con la tastiera o il mouse."));
    QCOMPARE(said(), status->text());
    pressEnter(0);

    plug("Secondo:0", 5000);
    QCOMPARE(status->text(), QStringLiteral("Tasto MIDI: Secondo:0."));
    std::vector<MidiEvent> straight;
    for (const test::KeyEdge& edge : test::keyingOf("PARIS", 60, {0.1, 0, 3}))
      straight.push_back(MidiNote{72, edge.down, 6000 + edge.ms});
    play(straight);
    QCOMPARE(page_->findChild<QComboBox*>("strumento")->currentIndex(), 0);
    pressEnter(0);
    QCOMPARE(page_->decoded(), QStringLiteral("PARIS"));
  }

  // A scored sending goes into the history, and the progress page shows it
  // beside the copies; the next start shows it again from the history, and
  // has the paddle keys the last run had.
  void aSendingIsKeptAndShownOnTheProgressPage() {
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    for (int run = 0; run < 2; ++run) {
      test::WindowDriver driver;
      driver.open(home.filePath("dati"));
      auto* table = driver.find<QTableWidget>("trasmissioni");
      QCOMPARE(table->rowCount(), run);
      auto* page = driver.w->findChild<SendingPage*>();
      const PaddleKeys chosen{{Qt::Key_Shift, 0xffe1}, {Qt::Key_Shift, 0xffe2}};
      if (run == 1) {
        // The paddle keys chosen in the first run, and its sending.
        QCOMPARE(page->paddleKeys(), chosen);
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("20,0"));
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("3,0"));
        QCOMPARE(table->item(0, 4)->text(), QStringLiteral("1,0 : 3,0 : 7,0"));
        break;
      }
      QCOMPARE(page->paddleKeys(), PaddleKeys{});
      page->setPaddleKeys(chosen);
      page->setTarget("PARIS PARIS");
      auto* key = driver.find<KeyPad>("tasto");
      for (const test::KeyEdge& edge : test::keyingOf("PARIS PARIS", 60))
        sendKey(key, edge.down, Qt::Key_Space, 0, 1000 + edge.ms);
      QTest::mouseClick(driver.find<QPushButton>("fine"), Qt::LeftButton);
      QCOMPARE(table->rowCount(), 1);
      QCOMPARE(table->item(0, 1)->text(), QStringLiteral("100,0"));
      QCOMPARE(driver.find<QLabel>("storiaTrasmissione")->text(), QString());
    }
  }

  // Nuovo testo clears what was read: after a scored sending, and during
  // one, which is dropped unscored; the next key press starts anew.
  void newTextClearsTheDecodedText() {
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    test::WindowDriver driver;
    driver.open(home.filePath("dati"));
    auto* page = driver.w->findChild<SendingPage*>();
    auto* key = driver.find<KeyPad>("tasto");
    auto* decoded = driver.find<QLabel>("decodificato");
    auto* newText = driver.find<QPushButton>("nuovoTesto");
    for (const test::KeyEdge& edge : test::keyingOf("PARIS", 60))
      sendKey(key, edge.down, Qt::Key_Space, 0, 1000 + edge.ms);
    QTest::mouseClick(driver.find<QPushButton>("fine"), Qt::LeftButton);
    QCOMPARE(decoded->text(), QStringLiteral("PARIS"));
    // One group has no word space to measure.
    const QString figures = driver.find<QLabel>("figure")->text();
    QVERIFY2(figures.contains(QStringLiteral(": 1,0 : 3,0 : – (ideale")), qPrintable(figures));
    QTest::mouseClick(newText, Qt::LeftButton);
    QCOMPARE(decoded->text(), QString());
    QCOMPARE(page->decoded(), QString());

    for (const test::KeyEdge& edge : test::keyingOf("PA", 60))
      sendKey(key, edge.down, Qt::Key_Space, 0, 5000 + edge.ms);
    QCOMPARE(decoded->text(), QStringLiteral("P"));
    QTest::mouseClick(newText, Qt::LeftButton);
    QCOMPARE(decoded->text(), QString());
    QCOMPARE(page->decoded(), QString());
    for (const test::KeyEdge& edge : test::keyingOf("E", 60))
      sendKey(key, edge.down, Qt::Key_Space, 0, 8000 + edge.ms);
    QTest::mouseClick(driver.find<QPushButton>("fine"), Qt::LeftButton);
    QCOMPARE(decoded->text(), QStringLiteral("E"));
    QCOMPARE(driver.find<QTableWidget>("trasmissioni")->rowCount(), 2);
  }

  // Other paddle keys: the button asks for the dot's key, then the dash's;
  // they key from then on and the Ctrl keys no longer do; the instrument's
  // name says them. Escape while choosing keeps the keys there were.
  void thePaddleKeysCanBeChosen() {
    constexpr quint32 kZ = 0x7a;
    constexpr quint32 kX = 0x78;
    page_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page_.get()));
    QTest::mouseClick(page_->findChild<QPushButton*>("tastiPaletti"), Qt::LeftButton);
    auto* input = page_->findChild<QComboBox*>("strumento");
    QCOMPARE(input->currentIndex(), 3);
    QCOMPARE(QApplication::focusWidget(), pad());
    QCOMPARE(said(), QStringLiteral("Premi sulla tastiera il tasto dei punti (Esc annulla)."));
    sendKey(pad(), true, Qt::Key_Z, kZ, 100);
    sendKey(pad(), false, Qt::Key_Z, kZ, 150);
    QCOMPARE(said(), QStringLiteral("Premi il tasto delle linee."));
    sendKey(pad(), true, Qt::Key_X, kX, 300);
    sendKey(pad(), false, Qt::Key_X, kX, 350);
    QCOMPARE(said(), QStringLiteral("Paletti: Z i punti, X le linee."));
    QCOMPARE(input->currentText(), QStringLiteral("Paletti giambici, modo A (Z punto, X linea)"));
    QCOMPARE(page_->paddleKeys(), (PaddleKeys{{Qt::Key_Z, kZ}, {Qt::Key_X, kX}}));
    QCOMPARE(page_->decoded(), QString());  // choosing keyed nothing

    page_->findChild<QSpinBox*>("velocitaKeyer")->setValue(60);
    sendKey(pad(), true, Qt::Key_Control, kRightCtrl, 1000);  // no longer a paddle
    sendKey(pad(), false, Qt::Key_Control, kRightCtrl, 1100);
    sendKey(pad(), true, Qt::Key_X, kX, 2000);  // a dash
    sendKey(pad(), false, Qt::Key_X, kX, 2100);
    sendKey(pad(), true, Qt::Key_Z, kZ, 2400);  // a dot
    sendKey(pad(), false, Qt::Key_Z, kZ, 2450);
    pressEnter(3000);
    QCOMPARE(page_->decoded(), QStringLiteral("N"));

    QTest::mouseClick(page_->findChild<QPushButton*>("tastiPaletti"), Qt::LeftButton);
    sendKey(pad(), true, Qt::Key_A, 0x61, 4000);
    sendKey(pad(), true, Qt::Key_Escape, 0xff1b, 4100);
    QCOMPARE(page_->paddleKeys(), (PaddleKeys{{Qt::Key_Z, kZ}, {Qt::Key_X, kX}}));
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
    QTRY_VERIFY(!tone->keyDown());  // a release waits for a repeat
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
  // and fall time, as they are when the page is shown, at the volume set on
  // the page.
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

    // Its volume is the page's, and the window keeps it for the next time.
    QCOMPARE(tone->level(), 1.0);
    driver.find<QSpinBox>("volumeTono")->setValue(40);
    QCOMPARE(tone->level(), 0.4);
    driver.w.reset();
    driver.open(home.filePath("dati"));
    QCOMPARE(driver.find<QSpinBox>("volumeTono")->value(), 40);
    QCOMPARE(driver.w->findChild<SendingPage*>()->sidetone()->level(), 0.4);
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
