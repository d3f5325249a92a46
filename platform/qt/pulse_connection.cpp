// The connection of PulseOutput to the sound server: asked for without
// waiting, answered in the sound thread, passed on as signals.
#include <pulse/pulseaudio.h>

#include "pulse_fade.h"
#include "pulse_lock.h"
#include "pulse_output.h"

namespace tikora {
namespace {

// How long a connection attempt may go unanswered: a hung server then counts
// as none, and the strip says so while it goes on asking.
constexpr pa_usec_t kAnswerUsec = 1000000;

}  // namespace

void PulseOutput::connectServer() {
  Lock lock(loop_);
  if (context_ && PA_CONTEXT_IS_GOOD(pa_context_get_state(context_))) {
    if (ready_) report(&PulseOutput::connected, &PulseOutput::attempt_);
    return;  // otherwise the answer is on its way
  }
  dropContext();
  ++attempt_;
  pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
  context_ = pa_context_new(api, "Tikora");
  // No autospawn: a desktop starts its sound server itself, and the strip asks
  // again every few seconds while there is none.
  if (!context_ || (pa_context_set_state_callback(context_, &PulseOutput::onContextState, this),
                    pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)) {
    dropContext();
    return;
  }
  timeval when{};
  pa_timeval_add(pa_gettimeofday(&when), kAnswerUsec);
  silence_ = api->time_new(api, &when, &PulseOutput::onSilence, this);
}

// In the sound thread: the server has not answered in time.
void PulseOutput::onSilence(pa_mainloop_api*, pa_time_event*, const timeval*, void* self) {
  auto* out = static_cast<PulseOutput*>(self);
  out->dropContext();
}

// Lock held. Fades still playing end with their context.
void PulseOutput::dropContext() {
  ready_ = false;
  fades_.clear();
  if (silence_) pa_threaded_mainloop_get_api(loop_)->time_free(silence_);
  silence_ = nullptr;
  if (!context_) return;
  pa_context_set_state_callback(context_, nullptr, nullptr);
  pa_context_disconnect(context_);
  pa_context_unref(context_);
  context_ = nullptr;
}

// From the sound thread to the owner's thread, once the lock is let go.
void PulseOutput::report(void (PulseOutput::*signal)(), std::uint64_t PulseOutput::*counter) {
  QMetaObject::invokeMethod(
      this,
      [this, signal, counter, then = this->*counter] {
        if (then == this->*counter) emit(this->*signal)();
      },
      Qt::QueuedConnection);
}

// In the sound thread. A context that fails is let go of at the next attempt.
void PulseOutput::onContextState(pa_context* context, void* self) {
  auto* out = static_cast<PulseOutput*>(self);
  const pa_context_state_t state = pa_context_get_state(context);
  if (state == PA_CONTEXT_READY) {
    if (out->silence_) pa_threaded_mainloop_get_api(out->loop_)->time_free(out->silence_);
    out->silence_ = nullptr;
    out->ready_ = true;
    out->report(&PulseOutput::connected, &PulseOutput::attempt_);
  } else if (!PA_CONTEXT_IS_GOOD(state)) {
    if (out->silence_) pa_threaded_mainloop_get_api(out->loop_)->time_free(out->silence_);
    out->silence_ = nullptr;
    if (out->ready_) out->report(&PulseOutput::lost, &PulseOutput::generation_);
    out->ready_ = false;
  }
}

}  // namespace tikora
