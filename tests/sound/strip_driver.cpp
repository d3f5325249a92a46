// Plays a file in the real player strip and works it from the keyboard and
// the mouse by a fixed script, printing one JSON line per action and every
// tenth of a second: the monotonic time, what the strip shows and says. The
// sound test records the sound server meanwhile and compares the two.
#include <QApplication>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "player_strip.h"

using namespace tikora;

namespace {

struct Step {
  int afterMs;  // after the previous step
  const char* what;
  std::function<void(PlayerStrip&)> act;
};

void keys(PlayerStrip& strip, Qt::Key key, int count) {
  for (int k = 0; k < count; ++k) QTest::keyClick(&strip, key);
}

double now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// `began`: when the action began; `t`: when it was done and this was read.
void report(const PlayerStrip& strip, const char* what, double began) {
  std::printf(
      "{\"began\": %.6f, \"t\": %.6f, \"what\": \"%s\", \"position\": %lld, \"duration\": %lld, "
      "\"playing\": %s, "
      "\"volume\": %.3f, \"message\": \"%s\"}\n",
      began, now(), what, static_cast<long long>(strip.positionMs()),
      static_cast<long long>(strip.durationMs()), strip.playing() ? "true" : "false",
      static_cast<double>(strip.volume()), qPrintable(strip.message()));
  std::fflush(stdout);
}

// A learner replaying passages: forward and back a dozen times, the slider,
// pause, stop, and the volume down and up.
void learner(PlayerStrip& strip, std::vector<Step>& steps) {
  QSlider* slider = strip.findChild<QSlider*>();
  QToolButton* stop = nullptr;
  for (QToolButton* b : strip.findChildren<QToolButton*>())
    if (b->accessibleName() == QStringLiteral("Ferma")) stop = b;
  for (int k = 0; k < 12; ++k)
    steps.push_back({k == 0 ? 2500 : 2200, k % 2 == 0 ? "right" : "left", [k](PlayerStrip& s) {
                       keys(s, k % 2 == 0 ? Qt::Key_Right : Qt::Key_Left, 1);
                     }});
  steps.push_back({2200, "slider", [slider](PlayerStrip&) {
                     slider->triggerAction(QAbstractSlider::SliderPageStepAdd);
                   }});
  steps.push_back({2200, "pause", [](PlayerStrip& s) { keys(s, Qt::Key_Space, 1); }});
  steps.push_back({1500, "resume", [](PlayerStrip& s) { keys(s, Qt::Key_Space, 1); }});
  steps.push_back(
      {2200, "stop", [stop](PlayerStrip&) { QTest::mouseClick(stop, Qt::LeftButton); }});
  steps.push_back({1000, "play", [](PlayerStrip& s) { keys(s, Qt::Key_Space, 1); }});
  steps.push_back({2500, "down5", [](PlayerStrip& s) { keys(s, Qt::Key_Down, 5); }});
  steps.push_back({2500, "up5", [](PlayerStrip& s) { keys(s, Qt::Key_Up, 5); }});
  steps.push_back({2500, "down10", [](PlayerStrip& s) { keys(s, Qt::Key_Down, 10); }});
  steps.push_back({1500, "up10", [](PlayerStrip& s) { keys(s, Qt::Key_Up, 10); }});
}

// The volume set while paused: a stretch at full volume, a pause, five
// presses of Down, play on at half volume, then three more presses (20 %).
void pausedVolume(std::vector<Step>& steps) {
  steps.push_back({2000, "pause", [](PlayerStrip& s) { keys(s, Qt::Key_Space, 1); }});
  steps.push_back({400, "down5", [](PlayerStrip& s) { keys(s, Qt::Key_Down, 5); }});
  steps.push_back({400, "resume", [](PlayerStrip& s) { keys(s, Qt::Key_Space, 1); }});
  steps.push_back({2500, "down3", [](PlayerStrip& s) { keys(s, Qt::Key_Down, 3); }});
  steps.push_back({2000, "listened", [](PlayerStrip&) {}});
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: strip_driver FILE.wav [SECONDS|volume]\n");
    return 2;
  }
  const std::string file = argv[1];
  // With a number of seconds: load, then only listen that long.
  const bool volume = argc == 3 && std::string(argv[2]) == "volume";
  const int listenMs = argc == 3 && !volume ? std::atoi(argv[2]) * 1000 : 0;
  PlayerStrip strip;
  strip.resize(281, 41);
  strip.show();
  strip.setFocus();

  std::vector<Step> steps;
  steps.push_back({500, "load", [&file](PlayerStrip& s) { s.carica(file); }});
  if (volume)
    pausedVolume(steps);
  else if (listenMs > 0)
    steps.push_back({listenMs, "listened", [](PlayerStrip&) {}});
  else
    learner(strip, steps);
  steps.push_back({2500, "release", [](PlayerStrip& s) { s.carica(""); }});
  steps.push_back({300, "end", [&app](PlayerStrip&) { app.quit(); }});

  QTimer ticks;
  QObject::connect(&ticks, &QTimer::timeout, [&strip] { report(strip, "tick", now()); });
  ticks.start(100);
  int due = 0;
  for (const Step& step : steps) {
    due += step.afterMs;
    QTimer::singleShot(due, &strip, [&strip, &step] {
      const double began = now();
      step.act(strip);
      report(strip, step.what, began);
    });
  }
  return app.exec();
}
