#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <memory>

#include "pulse_link.h"

struct pa_stream;

namespace tikora {

class SidetoneWave;

// The sidetone: while it is open, a playback stream of its own on the sound
// server plays silence, or the key's tone while the key is down, made in the
// sound thread as the server asks for it. The stream holds only a few
// milliseconds ahead of the ear (far less than the player's), so that a key
// is heard as a real instrument's: the key state is read when the server next
// asks for sound. Nothing here waits for the server; without one, or with one
// that does not answer, it says so and asks again every few seconds, and a
// server lost is looked for again the same way.
class PulseSidetone final : public QObject, public PulseLink {
  Q_OBJECT

 public:
  explicit PulseSidetone(QObject* parent = nullptr);
  ~PulseSidetone() override;

  // Opens the stream (once a server answers) with the tone at `frequencyHz`
  // rising and falling over `riseFallMs`; when open already, the tone changes.
  void open(double frequencyHz, double riseFallMs);
  // Closes the stream and lets go of the server.
  void close();
  // The key goes down or up; heard at the server's next request.
  void setKey(bool down);
  // The tone's level, 0 to 1 of the exercises' tone; heard within a few
  // milliseconds, whether or not the stream is open.
  void setLevel(double level);
  double level() const { return level_; }
  bool isOpen() const { return wanted_; }
  bool keyDown() const { return key_.load(std::memory_order_relaxed); }
  double frequencyHz() const { return frequencyHz_; }
  double riseFallMs() const { return riseFallMs_; }
  // The stream plays: the key can be heard.
  bool audible() const { return audible_; }

  // Samples per second of the stream.
  static constexpr int kRate = 44100;

 signals:
  // audible() changed.
  void audibleChanged(bool audible);

 private:
  void serverAnswered() override;
  void serverUnavailable() override;
  void serverLost() override;
  void startStream();
  void feed(std::size_t bytes);
  void becameAudible();
  void becameSilent();

  static void onStreamState(pa_stream* stream, void* self);
  static void onWrite(pa_stream* stream, std::size_t bytes, void* self);

  QTimer lookout_;  // asks for a server again while the stream cannot play
  bool wanted_ = false;
  bool audible_ = false;
  std::atomic<bool> key_ = false;
  double frequencyHz_ = 0;
  double riseFallMs_ = 0;
  double level_ = 1;
  // In the sound thread, lock held:
  pa_stream* stream_ = nullptr;
  std::unique_ptr<SidetoneWave> wave_;
  std::uint64_t generation_ = 0;  // counts streams, so that late news of an old one is dropped
};

}  // namespace tikora
