#pragma once

#include <sys/types.h>
#include <QObject>

namespace tikora {

// Whether the calling thread runs above ordinary work (real time, or a
// nice value below 0).
bool raisedThread();

// How a sound thread is scheduled.
enum class ThreadPriority {
  Unknown,   // not asked yet, or the answer is on its way
  Ordinary,  // as every other thread: the system gave nothing more
  Raised,    // a higher share of the processor (a lower nice value)
  RealTime,  // before every ordinary thread (round robin, a low real-time priority)
};

// Raises a sound thread of this program above ordinary work, so that a busy
// machine does not starve it: the system's real-time round robin where the
// program may ask for it (a limit of its own, or the superuser), else the
// desktop's RealtimeKit over the system bus, which grants it to desktop
// programs; failing both, a raised share of the processor, the same two
// ways. Nothing here waits: RealtimeKit answers later, through `raised`.
class ThreadRaiser final : public QObject {
  Q_OBJECT

 public:
  explicit ThreadRaiser(QObject* parent = nullptr) : QObject(parent) {}

  // Raises thread `tid` of this process; the outcome comes as `raised`.
  void raise(pid_t tid);
  ThreadPriority priority() const { return priority_; }

  // The real-time priority asked for: low, below the sound servers' own
  // threads (PulseAudio's 5, PipeWire's 88), which must mix first.
  static constexpr int kRealTimePriority = 4;
  // The nice value asked for when real time is refused (PulseAudio's own).
  static constexpr int kRaisedNice = -11;

 signals:
  void raised(ThreadPriority priority);

 private:
  void settle(ThreadPriority priority);
  void askRealtimeKit(pid_t tid, bool realTime);

  ThreadPriority priority_ = ThreadPriority::Unknown;
};

}  // namespace tikora
