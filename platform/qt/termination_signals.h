#pragma once

#include <QObject>

class QSocketNotifier;

namespace tikora {

// Turns SIGTERM, SIGHUP and SIGINT (a session's logout, a closed terminal,
// Ctrl+C) into the signal received(), emitted from the event loop: the
// handler only writes a byte into a pipe that the loop watches. A signal
// that was ignored when the program started (nohup) stays ignored. One
// object at a time; the previous handlers come back when it goes. When the
// pipe cannot be made, no handler is installed and standard error says so.
class TerminationSignals final : public QObject {
  Q_OBJECT

 public:
  explicit TerminationSignals(QObject* parent = nullptr);
  ~TerminationSignals() override;
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

 signals:
  // Once for every batch of signals that reached the program.
  void received();

 private:
  void drain();

  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace tikora
