// Opens the sending page with its real sidetone on the sound server and
// works its key area by a fixed script of key events, printing one JSON line
// per event with the monotonic time it was sent at: the sidetone becoming
// audible or not, and each key going down and up. The sidetone test records
// the server's output meanwhile and measures from each key event to the
// tone's onset, and how long each tone lasts.
//
//   sidetone_driver presses N    N presses of Space, 60 ms each, 180 to 240 ms apart
//   sidetone_driver paddles N    N times: the dot paddle (Left Ctrl) held for five
//                                dots of the keyer at 60 characters per minute
//   sidetone_driver volume N     Space held 300 ms, N times, the page's volume
//                                100 % for the first and 25 % for the others
//   sidetone_driver listen S     only the sidetone, open for S seconds
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QSpinBox>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "key_pad.h"
#include "pulse_sidetone.h"
#include "sending_page.h"

using namespace tikora;

namespace {

constexpr double kFrequencyHz = 700;
constexpr double kRiseFallMs = 5;
constexpr int kHeldMs = 60;
constexpr int kSettleMs = 1000;  // from audible to the first press
constexpr int kAudibleWaitMs = 10000;
constexpr quint32 kLeftCtrl = 0xffe3;
constexpr int kKeyerCpm = 60;       // a unit of 87.5 ms
constexpr int kPaddleHeldMs = 750;  // into the fifth dot: mode A ends with it
constexpr int kPaddleEveryMs = 1500;
constexpr int kVolumeHeldMs = 300;

double now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void report(const char* what, double t) {
  std::printf("{\"what\": \"%s\", \"t\": %.6f}\n", what, t);
  std::fflush(stdout);
}

// A key event as the window system gives it, with its own timestamp.
void sendKey(KeyPad* pad, bool down, int key, quint32 keysym) {
  const double t = now();
  QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, key,
                  key == Qt::Key_Control ? Qt::ControlModifier : Qt::NoModifier, 0, keysym, 0,
                  key == Qt::Key_Space ? QStringLiteral(" ") : QString());
  event.setTimestamp(static_cast<quint64>(t * 1000));
  QApplication::sendEvent(pad, &event);
  report(down ? "down" : "up", t);
}

// Each press at its own time: spacings that vary, so that the presses fall
// at every point of the server's cycle. Returns when the last ends.
int presses(KeyPad* pad, int count) {
  int due = kSettleMs;
  for (int k = 0; k < count; ++k) {
    QTimer::singleShot(due, Qt::PreciseTimer, pad, [pad] { sendKey(pad, true, Qt::Key_Space, 0); });
    QTimer::singleShot(due + kHeldMs, Qt::PreciseTimer, pad,
                       [pad] { sendKey(pad, false, Qt::Key_Space, 0); });
    due += 180 + (k * 37) % 61;
  }
  return due;
}

// Long presses, the first at the full volume and the others at a quarter,
// the volume set on the page between them.
int volumes(SendingPage& page, KeyPad* pad, int count) {
  auto* volume = page.findChild<QSpinBox*>("volumeTono");
  int due = kSettleMs;
  for (int k = 0; k < count; ++k) {
    const int percent = k == 0 ? 100 : 25;
    QTimer::singleShot(due - 200, pad, [volume, percent] { volume->setValue(percent); });
    QTimer::singleShot(due, Qt::PreciseTimer, pad, [pad] { sendKey(pad, true, Qt::Key_Space, 0); });
    QTimer::singleShot(due + kVolumeHeldMs, Qt::PreciseTimer, pad,
                       [pad] { sendKey(pad, false, Qt::Key_Space, 0); });
    due += kVolumeHeldMs + 500;
  }
  return due;
}

int paddles(SendingPage& page, KeyPad* pad, int count) {
  page.findChild<QComboBox*>("strumento")->setCurrentIndex(3);
  page.findChild<QSpinBox*>("velocitaKeyer")->setValue(kKeyerCpm);
  int due = kSettleMs;
  for (int k = 0; k < count; ++k) {
    QTimer::singleShot(due, Qt::PreciseTimer, pad,
                       [pad] { sendKey(pad, true, Qt::Key_Control, kLeftCtrl); });
    QTimer::singleShot(due + kPaddleHeldMs, Qt::PreciseTimer, pad,
                       [pad] { sendKey(pad, false, Qt::Key_Control, kLeftCtrl); });
    due += kPaddleEveryMs;
  }
  return due;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const std::string mode = argc == 3 ? argv[1] : "";
  if (mode != "presses" && mode != "paddles" && mode != "volume" && mode != "listen") {
    std::fprintf(stderr,
                 "usage: sidetone_driver presses N | paddles N | volume N | listen SECONDS\n");
    return 2;
  }
  const int count = std::atoi(argv[2]);
  if (mode == "listen") {
    PulseSidetone tone;
    QObject::connect(&tone, &PulseSidetone::audibleChanged, &tone,
                     [](bool audible) { report(audible ? "audible" : "silent", now()); });
    tone.open(kFrequencyHz, kRiseFallMs);
    report("open", now());
    QTimer::singleShot(count * 1000, &app, &QApplication::quit);
    return app.exec();
  }

  SendingPage page;
  page.setTarget("PARIS");
  page.setTone(kFrequencyHz, kRiseFallMs);
  page.show();
  KeyPad* pad = page.findChild<KeyPad*>("tasto");
  PulseSidetone* tone = page.sidetone();
  bool started = false;
  QObject::connect(tone, &PulseSidetone::audibleChanged, &page, [&](bool audible) {
    report(audible ? "audible" : "silent", now());
    if (!audible || started) return;
    started = true;
    const int end = mode == "presses"  ? presses(pad, count)
                    : mode == "volume" ? volumes(page, pad, count)
                                       : paddles(page, pad, count);
    QTimer::singleShot(end + 500, &page, [&page] {
      page.hide();  // closes the sidetone
      report("closed", now());
      QApplication::quit();
    });
  });
  QTimer::singleShot(kAudibleWaitMs, &page, [&started] {
    if (started) return;
    report("never audible", now());
    QApplication::quit();
  });
  return app.exec();
}
