#include "termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>

namespace tikora {
namespace {

constexpr std::array<int, 3> kSignals = {SIGTERM, SIGHUP, SIGINT};

// The pipe from the handler to the event loop. The first object makes it and
// nothing closes it: a handler that is still running while an object goes
// away writes into this pipe, never into a descriptor reused meanwhile.
int pipeEnds[2] = {-1, -1};
volatile std::sig_atomic_t writeEnd = -1;  // for the handler

struct sigaction previous[kSignals.size()];
bool installed[kSignals.size()];

extern "C" void onSignal(int) {
  const int saved = errno;
  const char byte = 1;
  // A full pipe already holds a wake-up: the byte may be dropped.
  [[maybe_unused]] const ssize_t n = ::write(writeEnd, &byte, 1);
  errno = saved;
}

bool havePipe() {
  if (pipeEnds[0] >= 0) return true;
  if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return false;
  writeEnd = pipeEnds[1];
  return true;
}

void drainPipe() {
  char bytes[64];
  while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) {
  }
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
  if (!havePipe()) {
    const int error = errno;
    std::cerr
        << program_invocation_short_name << ": "
        << tr("SIGTERM, SIGHUP e SIGINT chiuderanno il programma senza salvare: ").toStdString()
        << std::strerror(error) << '\n';
    return;
  }
  drainPipe();  // what came too late for an earlier object
  notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::drain);
  for (std::size_t k = 0; k < kSignals.size(); ++k) {
    struct sigaction action {};
    action.sa_handler = onSignal;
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
  for (bool& i : installed) i = false;
  delete notifier_;
}

void TerminationSignals::drain() {
  drainPipe();
  emit received();
}

}  // namespace tikora
