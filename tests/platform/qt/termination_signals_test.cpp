// Termination signals reach the event loop as received(), and only there.
#include "termination_signals.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QtTest>
#include <cerrno>
#include <csignal>
#include <cstring>

using tikora::TerminationSignals;

namespace {

extern "C" void ownHandler(int) {}

}  // namespace

class TerminationSignalsTest : public QObject {
  Q_OBJECT

 private slots:
  // First: the pipe is made by the first object that can make it.
  void aPipeThatCannotBeMadeIsToldAndInstallsNothing() {
#ifdef __SANITIZE_ADDRESS__
    QSKIP("the sanitizers check memory through pipes of their own: no descriptor is spare");
#endif
    QTemporaryFile told;
    QVERIFY(told.open());
    const int savedStderr = ::dup(2);
    ::dup2(told.handle(), 2);
    rlimit before{};
    ::getrlimit(RLIMIT_NOFILE, &before);
    const int numbers[] = {SIGTERM, SIGHUP, SIGINT};
    struct sigaction handlers[3]{};
    for (int k = 0; k < 3; ++k) ::sigaction(numbers[k], nullptr, &handlers[k]);
    {
      // Every descriptor below the lowest free one is taken: allow no more.
      const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
      ::close(lowestFree);
      rlimit none = before;
      none.rlim_cur = static_cast<rlim_t>(lowestFree);
      ::setrlimit(RLIMIT_NOFILE, &none);
      TerminationSignals termination;
      ::setrlimit(RLIMIT_NOFILE, &before);
      for (int k = 0; k < 3; ++k) {  // the handlers are the test tool's own, as before
        struct sigaction now {};
        ::sigaction(numbers[k], nullptr, &now);
        QVERIFY(now.sa_handler == handlers[k].sa_handler);
      }
    }
    ::dup2(savedStderr, 2);
    ::close(savedStderr);
    QFile in(told.fileName());
    QVERIFY(in.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(in.readAll()),
             QStringLiteral("termination_signals_tests: SIGTERM, SIGHUP e SIGINT chiuderanno il "
                            "programma senza salvare: ") +
                 QString::fromLocal8Bit(std::strerror(EMFILE)) + '\n');
    // and the next object, with descriptors to spare, works
    TerminationSignals termination;
    QSignalSpy spy(&termination, &TerminationSignals::received);
    ::raise(SIGTERM);
    QVERIFY(spy.wait(10000));
  }

  // A handler that was still running when its object went away (taken here
  // from the object and called after its end) writes into nothing that the
  // program opened later, and its byte wakes no later object.
  void aLateHandlerTouchesNothingElse() {
    struct sigaction during {};
    {
      TerminationSignals termination;
      ::sigaction(SIGTERM, nullptr, &during);
    }
    int later[2];
    QCOMPARE(::pipe2(later, O_NONBLOCK | O_CLOEXEC), 0);
    during.sa_handler(SIGTERM);
    char byte = 0;
    QCOMPARE(::read(later[0], &byte, 1), -1);
    QCOMPARE(errno, EAGAIN);
    ::close(later[0]);
    ::close(later[1]);
    TerminationSignals next;
    QSignalSpy spy(&next, &TerminationSignals::received);
    QVERIFY(!spy.wait(300));
  }

  void eachSignalIsDeliveredThroughTheEventLoop_data() {
    QTest::addColumn<int>("number");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGINT") << SIGINT;
  }

  void eachSignalIsDeliveredThroughTheEventLoop() {
    QFETCH(int, number);
    TerminationSignals termination;
    QSignalSpy spy(&termination, &TerminationSignals::received);
    ::raise(number);           // without the handler, this would end the test program
    QCOMPARE(spy.count(), 0);  // nothing happens inside the handler
    QVERIFY(spy.wait(10000));
    QCOMPARE(spy.count(), 1);
  }

  void aSignalIgnoredAtTheStartStaysIgnored() {
    std::signal(SIGHUP, SIG_IGN);
    {
      TerminationSignals termination;
      struct sigaction now {};
      ::sigaction(SIGHUP, nullptr, &now);
      QVERIFY(now.sa_handler == SIG_IGN);
      QSignalSpy spy(&termination, &TerminationSignals::received);
      ::raise(SIGHUP);
      ::raise(SIGTERM);
      QVERIFY(spy.wait(10000));
      QCoreApplication::processEvents();
      QCOMPARE(spy.count(), 1);  // the SIGTERM alone
    }
    std::signal(SIGHUP, SIG_DFL);
  }

  void thePreviousHandlersComeBack() {
    std::signal(SIGTERM, ownHandler);
    const int numbers[] = {SIGTERM, SIGHUP, SIGINT};
    struct sigaction before[3]{};
    for (int k = 0; k < 3; ++k) ::sigaction(numbers[k], nullptr, &before[k]);
    { TerminationSignals termination; }
    for (int k = 0; k < 3; ++k) {
      struct sigaction now {};
      ::sigaction(numbers[k], nullptr, &now);
      QVERIFY(now.sa_handler == before[k].sa_handler);
    }
    QVERIFY(before[0].sa_handler == ownHandler);
    std::signal(SIGTERM, SIG_DFL);
  }
};

QTEST_GUILESS_MAIN(TerminationSignalsTest)

#include "termination_signals_test.moc"
