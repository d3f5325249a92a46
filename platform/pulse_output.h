#pragma once

#include <QObject>
#include <cstdint>

struct pa_context;
struct pa_mainloop_api;
struct pa_stream;
struct pa_threaded_mainloop;
struct pa_time_event;
struct timeval;

namespace tikora {

class PcmFile;

// Plays a PCM file on the PulseAudio server (or anything that speaks its
// protocol), from the file's current sample, in its own sound thread. The
// connection to the server is made when a stream starts and made again
// after the server went away, so a server that appears later is used.
// Signals arrive in the owner's thread.
class PulseOutput final : public QObject {
  Q_OBJECT

 public:
  explicit PulseOutput(QObject* parent = nullptr);
  ~PulseOutput() override;

  // Whether a server answers now (connecting if needed).
  bool available();
  // Starts a stream that reads `file` from its current sample; false when
  // no server takes it. The file must stay open until stop().
  bool start(PcmFile& file, float volume);
  // Ends the stream at once; what it still held is not played.
  void stop();
  bool running() const { return stream_ != nullptr; }
  // Samples of the current stream that have been heard so far.
  std::int64_t heard();
  // The server scales the stream, so the change is heard at once.
  void setVolume(float volume);

 signals:
  void finished();  // the whole file has been heard
  void lost();      // the server went away or dropped the stream

 private:
  bool connectContext();
  template <typename Answer>
  bool await(Answer answer);
  void dropContext();
  void dropStream();
  void feed(std::size_t bytes);
  void report(void (PulseOutput::*signal)());

  static void onContextState(pa_context* context, void* self);
  static void onStreamState(pa_stream* stream, void* self);
  static void onWrite(pa_stream* stream, std::size_t bytes, void* self);
  static void onDrained(pa_stream* stream, int success, void* self);
  static void onTimeout(pa_mainloop_api* api, pa_time_event* event, const timeval* when,
                        void* self);

  pa_threaded_mainloop* loop_;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  PcmFile* file_ = nullptr;
  int rate_ = 0;
  std::int64_t sent_ = 0;  // samples written into the current stream
  bool ready_ = false;     // the context reached the ready state
  bool draining_ = false;
  bool timedOut_ = false;
  std::uint64_t generation_ = 0;  // counts streams, so that late news of an old one is dropped
  float volume_ = 1.0f;
};

}  // namespace tikora
