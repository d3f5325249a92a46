#pragma once

#include <QMetaObject>
#include <cstdint>

struct pa_context;
struct pa_mainloop_api;
struct pa_stream;
struct pa_threaded_mainloop;
struct pa_time_event;
struct timeval;

namespace tikora {

// A sound thread of its own and a connection to the PulseAudio server (or
// anything that speaks its protocol) made in it. Nothing here waits for the
// server: the connection is asked for and the answer comes later through the
// hooks, in the sound thread with its lock held; a server that does not
// answer within a second counts as none. The sound output of the player and
// the sidetone are built on it.
class PulseLink {
 public:
  explicit PulseLink(const char* threadName);
  // The owner drops its streams and the context in its own destructor.
  virtual ~PulseLink();
  PulseLink(const PulseLink&) = delete;
  PulseLink& operator=(const PulseLink&) = delete;

  // Asks for a connection to the server unless one is made or on its way;
  // the answer comes as serverAnswered() or serverUnavailable().
  void connectServer();

 protected:
  // The hooks, in the sound thread (or in connectServer()) with the lock held.
  virtual void serverAnswered() = 0;     // the connection is ready
  virtual void serverUnavailable() = 0;  // no server, or one that does not answer in time
  virtual void serverLost() = 0;         // a ready connection failed
  virtual void contextDropping() {}      // the connection is about to go

  // Lock held. Lets go of the connection.
  void dropContext();
  // Lock held: the connection is ready for streams.
  bool contextReady() const;
  // Lock held. Disconnects `stream`, with no more news of it, and lets go of it.
  static void releaseStream(pa_stream*& stream);

  pa_threaded_mainloop* loop_;
  pa_context* context_ = nullptr;
  bool ready_ = false;  // the context reached the ready state
  // Counts connection attempts, so that late news of an old one is dropped.
  std::uint64_t attempt_ = 0;

 private:
  static void onContextState(pa_context* context, void* self);
  static void onSilence(pa_mainloop_api* api, pa_time_event* event, const timeval* when,
                        void* self);

  pa_time_event* silence_ = nullptr;  // ends an attempt that the server leaves unanswered
};

// From the sound thread to `owner`'s thread, once the lock is let go: emits
// `signal` unless the owner's `counter` has moved on meanwhile.
template <class Owner, class Counter>
void reportLater(Owner* owner, void (Owner::*signal)(), Counter counter) {
  QMetaObject::invokeMethod(
      owner,
      [owner, signal, counter, then = owner->*counter] {
        if (then == owner->*counter) emit(owner->*signal)();
      },
      Qt::QueuedConnection);
}

}  // namespace tikora
