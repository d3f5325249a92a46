// Opens the real sidetone on the sound server and works its key by a fixed
// script, printing one JSON line per event with the monotonic time it
// happened at: the sidetone becoming audible or not, and each key going down
// and up. The sidetone test records the server's output meanwhile and
// measures from each key going down to the tone's onset.
//
//   sidetone_driver presses N    N presses of 60 ms, 180 to 240 ms apart
//   sidetone_driver listen S     only open it for S seconds
#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "pulse_sidetone.h"

using namespace tikora;

namespace {

constexpr double kFrequencyHz = 700;
constexpr double kRiseFallMs = 5;
constexpr int kHeldMs = 60;
constexpr int kSettleMs = 1000;  // from audible to the first press
constexpr int kAudibleWaitMs = 10000;

double now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void report(const char* what, double t) {
  std::printf("{\"what\": \"%s\", \"t\": %.6f}\n", what, t);
  std::fflush(stdout);
}

// The presses, each at its own time: spacings that vary, so that the
// presses fall at every point of the server's cycle.
void press(PulseSidetone& tone, int presses) {
  int due = kSettleMs;
  for (int k = 0; k < presses; ++k) {
    QTimer::singleShot(due, Qt::PreciseTimer, &tone, [&tone] {
      const double t = now();
      tone.setKey(true);
      report("down", t);
    });
    QTimer::singleShot(due + kHeldMs, Qt::PreciseTimer, &tone, [&tone] {
      const double t = now();
      tone.setKey(false);
      report("up", t);
    });
    due += 180 + (k * 37) % 61;
  }
  QTimer::singleShot(due + 500, &tone, [&tone] {
    tone.close();
    report("closed", now());
    QCoreApplication::quit();
  });
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const std::string mode = argc == 3 ? argv[1] : "";
  if (mode != "presses" && mode != "listen") {
    std::fprintf(stderr, "usage: sidetone_driver presses N | listen SECONDS\n");
    return 2;
  }
  const int count = std::atoi(argv[2]);
  PulseSidetone tone;
  bool pressed = false;
  QObject::connect(&tone, &PulseSidetone::audibleChanged, &tone,
                   [&tone, &pressed, &mode, count](bool audible) {
                     report(audible ? "audible" : "silent", now());
                     if (audible && mode == "presses" && !pressed) {
                       pressed = true;
                       press(tone, count);
                     }
                   });
  tone.open(kFrequencyHz, kRiseFallMs);
  report("open", now());
  const int endMs = mode == "listen" ? count * 1000 : kAudibleWaitMs;
  QTimer::singleShot(endMs, &tone, [&tone, &pressed, &mode] {
    if (mode == "presses" && pressed) return;  // the presses end it
    report(tone.audible() ? "end audible" : "end silent", now());
    QCoreApplication::quit();
  });
  return app.exec();
}
