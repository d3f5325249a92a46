// The connection to the sound server: asked for without waiting, answered in
// the sound thread, passed on through the owner's hooks.
#include "pulse_link.h"

#include <pulse/pulseaudio.h>

#include "pulse_lock.h"

namespace tikora {
namespace {

// How long a connection attempt may go unanswered: a hung server then counts
// as none, and the owner says so while it goes on asking.
constexpr pa_usec_t kAnswerUsec = 1000000;

}  // namespace

PulseLink::PulseLink(const char* threadName) : loop_(pa_threaded_mainloop_new()) {
  pa_threaded_mainloop_set_name(loop_, threadName);
  pa_threaded_mainloop_start(loop_);
}

PulseLink::~PulseLink() {
  pa_threaded_mainloop_stop(loop_);
  pa_threaded_mainloop_free(loop_);
}

bool PulseLink::contextReady() const {
  return ready_ && context_ && pa_context_get_state(context_) == PA_CONTEXT_READY;
}

void PulseLink::releaseStream(pa_stream*& stream) {
  if (!stream) return;
  pa_stream_set_state_callback(stream, nullptr, nullptr);
  pa_stream_set_write_callback(stream, nullptr, nullptr);
  pa_stream_disconnect(stream);
  pa_stream_unref(stream);
  stream = nullptr;
}

void PulseLink::connectServer() {
  Lock lock(loop_);
  if (context_ && PA_CONTEXT_IS_GOOD(pa_context_get_state(context_))) {
    if (ready_) serverAnswered();
    return;  // otherwise the answer is on its way
  }
  dropContext();
  ++attempt_;
  pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
  context_ = pa_context_new(api, "Tikora");
  // No autospawn: a desktop starts its sound server itself, and the owner asks
  // again every few seconds while there is none.
  if (!context_ || (pa_context_set_state_callback(context_, &PulseLink::onContextState, this),
                    pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)) {
    dropContext();
    serverUnavailable();
    return;
  }
  timeval when{};
  pa_timeval_add(pa_gettimeofday(&when), kAnswerUsec);
  silence_ = api->time_new(api, &when, &PulseLink::onSilence, this);
}

// In the sound thread: the server has not answered in time.
void PulseLink::onSilence(pa_mainloop_api*, pa_time_event*, const timeval*, void* self) {
  auto* link = static_cast<PulseLink*>(self);
  link->dropContext();
  link->serverUnavailable();
}

void PulseLink::dropContext() {
  ready_ = false;
  contextDropping();
  if (silence_) pa_threaded_mainloop_get_api(loop_)->time_free(silence_);
  silence_ = nullptr;
  if (!context_) return;
  pa_context_set_state_callback(context_, nullptr, nullptr);
  pa_context_disconnect(context_);
  pa_context_unref(context_);
  context_ = nullptr;
}

// In the sound thread. A context that fails is let go of at the next attempt.
void PulseLink::onContextState(pa_context* context, void* self) {
  auto* link = static_cast<PulseLink*>(self);
  const pa_context_state_t state = pa_context_get_state(context);
  if (state == PA_CONTEXT_READY) {
    if (link->silence_) pa_threaded_mainloop_get_api(link->loop_)->time_free(link->silence_);
    link->silence_ = nullptr;
    link->ready_ = true;
    link->serverAnswered();
  } else if (!PA_CONTEXT_IS_GOOD(state)) {
    if (link->silence_) pa_threaded_mainloop_get_api(link->loop_)->time_free(link->silence_);
    link->silence_ = nullptr;
    const bool wasReady = link->ready_;
    link->ready_ = false;
    if (wasReady)
      link->serverLost();
    else
      link->serverUnavailable();
  }
}

}  // namespace tikora
