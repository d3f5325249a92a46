// Termination signals reach the event loop as received(), and only there.
#include "termination_signals.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QtTest>
#include <csignal>

using tikora::TerminationSignals;

namespace {

// A handler of the test's own, distinct from SIG_DFL and SIG_IGN, so that restoring it can be told
// apart from a plain reset.
extern "C" void ownHandler(int) {}

}  // namespace

class TerminationSignalsTest : public QObject {
  Q_OBJECT

 private slots:
  void eachSignalIsDeliveredThroughTheEventLoop_data() {
    QTest::addColumn<int>("number");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGINT") << SIGINT;
  }

  // Runs once for each of the three signals from the data table.
  void eachSignalIsDeliveredThroughTheEventLoop() {
    QFETCH(int, number);
    TerminationSignals termination;
    QSignalSpy spy(&termination, &TerminationSignals::received);
    ::raise(number);           // without the handler, this would end the test program
    QCOMPARE(spy.count(), 0);  // nothing happens inside the handler
    QVERIFY(spy.wait(10000));
    QCOMPARE(spy.count(), 1);
  }

  // A signal that is ignored when the object is made must stay ignored. SIGTERM is raised after it
  // and serves as the marker that delivery works.
  void aSignalIgnoredAtTheStartStaysIgnored() {
    std::signal(SIGHUP, SIG_IGN);
    {
      TerminationSignals termination;
      QSignalSpy spy(&termination, &TerminationSignals::received);
      ::raise(SIGHUP);
      ::raise(SIGTERM);
      QVERIFY(spy.wait(10000));
      // Gives any late SIGHUP delivery a chance to arrive, so a count of 1 proves SIGHUP was
      // really ignored.
      QCoreApplication::processEvents();
      QCOMPARE(spy.count(), 1);  // the SIGTERM alone
    }
    // Restores the default so later tests start clean.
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
    // Confirms the saved state truly held ownHandler, so the comparison above was not just default
    // against default.
    QVERIFY(before[0].sa_handler == ownHandler);
    std::signal(SIGTERM, SIG_DFL);
  }
};

QTEST_GUILESS_MAIN(TerminationSignalsTest)

#include "termination_signals_test.moc"
