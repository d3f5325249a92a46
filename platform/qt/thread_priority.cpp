#include "thread_priority.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <cerrno>

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

namespace tikora {
namespace {

const char* const kService = "org.freedesktop.RealtimeKit1";
const char* const kPath = "/org/freedesktop/RealtimeKit1";
// RealtimeKit grants real time only to a process that limits its real-time
// threads' processor time (to at most its own RTTimeUSecMax, 200 ms unless
// configured otherwise): such a thread can never take the machine.
constexpr rlim_t kRealTimeLimitUsec = 200000;

bool schedule(pid_t tid, int policy, int priority) {
  sched_param param{};
  param.sched_priority = priority;
  return sched_setscheduler(tid, policy | SCHED_RESET_ON_FORK, &param) == 0;
}

bool limitRealTime() {
  rlimit limit{};
  if (getrlimit(RLIMIT_RTTIME, &limit) != 0) return false;
  if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max <= kRealTimeLimitUsec) return true;
  limit.rlim_cur = limit.rlim_max = kRealTimeLimitUsec;
  return setrlimit(RLIMIT_RTTIME, &limit) == 0;
}

// The last way: a raised nice value, where the program may set one itself.
ThreadPriority niceOrOrdinary(pid_t tid) {
  return setpriority(PRIO_PROCESS, static_cast<id_t>(tid), ThreadRaiser::kRaisedNice) == 0
             ? ThreadPriority::Raised
             : ThreadPriority::Ordinary;
}

}  // namespace

bool raisedThread() {
  const int policy = sched_getscheduler(0) & ~SCHED_RESET_ON_FORK;
  if (policy == SCHED_FIFO || policy == SCHED_RR) return true;
  errno = 0;
  const int nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
  return errno == 0 && nice < 0;
}

void ThreadRaiser::raise(pid_t tid) {
  priority_ = ThreadPriority::Unknown;
  if (limitRealTime() && schedule(tid, SCHED_RR, kRealTimePriority))
    return settle(ThreadPriority::RealTime);
  askRealtimeKit(tid, true);
}

// Asks RealtimeKit for real time, or for a raised nice value; each refusal
// (or no RealtimeKit at all) moves on to the next way.
void ThreadRaiser::askRealtimeKit(pid_t tid, bool realTime) {
  QDBusConnection bus = QDBusConnection::systemBus();
  if (!bus.isConnected() || (realTime && !limitRealTime())) {
    if (realTime) return askRealtimeKit(tid, false);
    return settle(niceOrOrdinary(tid));
  }
  QDBusMessage call = QDBusMessage::createMethodCall(
      QString::fromLatin1(kService), QString::fromLatin1(kPath), QString::fromLatin1(kService),
      realTime ? QStringLiteral("MakeThreadRealtime") : QStringLiteral("MakeThreadHighPriority"));
  if (realTime)
    call << static_cast<quint64>(tid) << static_cast<quint32>(kRealTimePriority);
  else
    call << static_cast<quint64>(tid) << static_cast<qint32>(kRaisedNice);
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, tid, realTime](QDBusPendingCallWatcher* w) {
            w->deleteLater();
            const bool granted = !QDBusPendingReply<>(*w).isError();
            if (granted)
              return settle(realTime ? ThreadPriority::RealTime : ThreadPriority::Raised);
            if (realTime) return askRealtimeKit(tid, false);
            settle(niceOrOrdinary(tid));
          });
}

void ThreadRaiser::settle(ThreadPriority priority) {
  priority_ = priority;
  emit raised(priority);
}

}  // namespace tikora
