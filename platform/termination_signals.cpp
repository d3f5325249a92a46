/*
 * Uses a self-pipe: onSignal writes a byte into the non-blocking pipe, and the QSocketNotifier on
 * the read end calls drain, which empties the pipe and emits received. The constructor saves each
 * signal's previous action in file-wide arrays; the destructor restores the ones it replaced, then
 * closes the pipe.
 */
#include "termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>

namespace tikora {
namespace {

constexpr std::array<int, 3> kSignals = {SIGTERM, SIGHUP, SIGINT};

// The pipe's write end, for the handler; -1 while no object is there.
volatile std::sig_atomic_t writeEnd = -1;

struct sigaction previous[kSignals.size()];
bool installed[kSignals.size()];

extern "C" void onSignal(int) {
  // Saved and restored because write may change errno for the code the signal interrupted.
  const int saved = errno;
  const char byte = 1;
  // A full pipe already holds a wake-up: the byte may be dropped.
  [[maybe_unused]] const ssize_t n = ::write(writeEnd, &byte, 1);
  errno = saved;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
  // If the pipe fails, no notifier is made and no handler is installed.
  if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
  writeEnd = pipe_[1];
  notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::drain);
  for (std::size_t k = 0; k < kSignals.size(); ++k) {
    struct sigaction action {};
    action.sa_handler = onSignal;
    // SA_RESTART makes system calls interrupted by the signal resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    installed[k] = ::sigaction(kSignals[k], nullptr, &previous[k]) == 0 &&
                   previous[k].sa_handler != SIG_IGN &&
                   ::sigaction(kSignals[k], &action, nullptr) == 0;
  }
}

TerminationSignals::~TerminationSignals() {
  for (std::size_t k = 0; k < kSignals.size(); ++k)
    if (installed[k]) ::sigaction(kSignals[k], &previous[k], nullptr);
  // Reset only after the old handlers are back, so no handler of this object writes into a closed
  // descriptor.
  writeEnd = -1;
  delete notifier_;
  for (int fd : pipe_)
    if (fd >= 0) ::close(fd);
}

void TerminationSignals::drain() {
  char bytes[64];
  // The non-blocking read stops on an empty pipe, so several pending signals emit received once.
  while (::read(pipe_[0], bytes, sizeof bytes) > 0) {
  }
  emit received();
}

}  // namespace tikora
