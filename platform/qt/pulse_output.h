#pragma once

#include <QObject>
#include <cstdint>
#include <memory>
#include <vector>

#include "pulse_link.h"

struct pa_stream;

namespace tikora {

class PcmFile;
class StreamFade;

// Plays a PCM file on the PulseAudio server (or anything that speaks its
// protocol), from the file's current sample, in its own sound thread. Nothing
// here waits for the server: the connection is asked for and its answer
// arrives later as a signal, so a hung server never holds up the caller.
// Signals arrive in the owner's thread.
class PulseOutput final : public QObject, public PulseLink {
  Q_OBJECT

 public:
  explicit PulseOutput(QObject* parent = nullptr);
  ~PulseOutput() override;

  // connectServer() asks for the server; a server that answers is told by
  // connected(); without one (none, or one that does not answer in time)
  // nothing is told, and the owner asks again.
  // Starts a stream that reads `file` from its current sample; false when
  // there is no connection. The file must stay open until stop().
  bool start(PcmFile& file, float volume);
  // Ends the stream, fading out what is heard; what it still held is not played.
  void stop();
  bool running() const { return stream_ != nullptr; }
  // Samples of the current stream that have been heard so far.
  std::int64_t heard();
  // The server scales the stream, so the change is heard at once.
  void setVolume(float volume);

 signals:
  void connected();   // the server answered
  void finished();    // the whole file has been heard
  void lost();        // the server went away or dropped the stream
  void unreadable();  // the file could not be read while playing

 private:
  void serverAnswered() override;
  void serverUnavailable() override;
  void serverLost() override;
  void contextDropping() override;
  void dropStream();
  void applyVolume();
  void fadeOut();
  void sweepSoon();
  std::int64_t played() const;
  void feed(std::size_t bytes);
  // Emits `signal` in the owner's thread unless `counter` has moved on meanwhile.
  void report(void (PulseOutput::*signal)(), std::uint64_t PulseOutput::*counter);

  static void onStreamState(pa_stream* stream, void* self);
  static void onWrite(pa_stream* stream, std::size_t bytes, void* self);
  static void onDrained(pa_stream* stream, int success, void* self);

  pa_stream* stream_ = nullptr;
  PcmFile* file_ = nullptr;
  int rate_ = 0;
  std::int64_t first_ = 0;       // the file's sample the current stream starts from
  std::int64_t leadIn_ = 0;      // samples of silence before it
  std::int64_t fadeLength_ = 0;  // samples of each fade
  std::int64_t sent_ = 0;        // samples written into the current stream, lead-in included
  bool audible_ = false;         // the stream's volume is set and it plays
  std::vector<std::unique_ptr<StreamFade>> fades_;  // streams let go of, still fading out
  bool draining_ = false;
  // Counts streams, so that late news of an old one is dropped.
  std::uint64_t generation_ = 0;
  float volume_ = 1.0f;
};

}  // namespace tikora
