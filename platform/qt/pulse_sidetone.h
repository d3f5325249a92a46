#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>

#include "pulse_link.h"
#include "thread_priority.h"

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
//
// On a busy machine the sound thread is raised above ordinary work (see
// ThreadRaiser), and a stream that the server finds empty (an underrun: a
// gap in the tone) holds a few milliseconds more from then on, up to a
// limit that keeps the tone prompt; each underrun is counted and reported.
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
  // How the sound thread is scheduled, once the first stream has played.
  ThreadPriority priority() const { return raiser_.priority(); }
  // Underruns since the sidetone was made, and what the stream holds ahead
  // of the ear now.
  int underruns() const { return underrunsSeen_; }
  int aheadMs() const { return aheadMsSeen_; }

  // Samples per second of the stream.
  static constexpr int kRate = 44100;

 signals:
  // audible() changed.
  void audibleChanged(bool audible);
  // The server found the stream empty: the `count`th gap in the tone since
  // the sidetone was made; the stream now holds `aheadMs` ahead. `ours`: the
  // sound thread ran as ordinary work or was slow to answer the server's
  // last request; else the server did not pass on in time what it had.
  void underrun(int count, int aheadMs, bool ours);
  // The sound thread's scheduling is known (see priority()).
  void prioritySettled(ThreadPriority priority);

 private:
  void serverAnswered() override;
  void serverUnavailable() override;
  void serverLost() override;
  void startStream();
  void feed(std::size_t bytes);
  void feedOnce(std::size_t bytes);
  void becameAudible();
  void becameSilent();

  static void onStreamState(pa_stream* stream, void* self);
  static void onWrite(pa_stream* stream, std::size_t bytes, void* self);
  static void onUnderflow(pa_stream* stream, void* self);
  void grow();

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
  std::uint64_t aheadUsec_;       // what the stream holds ahead of the ear
  int underruns_ = 0;
  std::chrono::steady_clock::duration lastAnswer_{};  // how long the last request took
  bool threadKnown_ = false;                          // the sound thread was handed to the raiser
  // In the owner's thread:
  ThreadRaiser raiser_;
  int underrunsSeen_ = 0;
  int aheadMsSeen_;
};

}  // namespace tikora
