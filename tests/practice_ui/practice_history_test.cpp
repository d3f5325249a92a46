// The learner corrects the history from the window: a second check of one
// answer key asks first, the exercise just checked and one chosen on the
// Progressi page can be removed, and a large pending file is taken in while
// the window goes on answering, a termination during it losing nothing.
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <csignal>

#include "../practice/sql_probe.h"
#include "history_database.h"
#include "key_check_dialog.h"
#include "pending_file.h"
#include "posix_file_store.h"
#include "termination_signals.h"
#include "window_driver.h"

using namespace tikora;

class PracticeHistoryTest : public QObject, test::WindowDriver {
  Q_OBJECT

 private:
  QTemporaryDir home_;
  QString dataFolder_;
  PosixFileStore files;

  QString problem() { return find<QLabel>("problemaCronologia")->text(); }
  int stored(const char* what = "count(*) FROM sessions") {
    test::SqlProbe probe(HistoryDatabase::fileIn(dataFolder_));
    return probe.value(QStringLiteral("SELECT ") + QLatin1String(what)).toInt();
  }
  // Checks `copy` against the key at `path`, answering the question that
  // may follow with `answer`; what the question said.
  QString checkKey(const QString& path, const QString& copy, bool* done,
                   QMessageBox::StandardButton answer = QMessageBox::NoButton) {
    QTimer::singleShot(10, [copy] {
      auto* dialog = qobject_cast<KeyCheckDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      QTest::keyClicks(dialog->findChild<QPlainTextEdit*>("copiaDaFile"), copy);
      QTest::mouseClick(dialog->findChild<QPushButton*>("verificaDaFile"), Qt::LeftButton);
    });
    QString asked;
    if (answer != QMessageBox::NoButton) test::answerNextDialog(test::standard(answer), &asked);
    *done = w->checkKeyFile(path);
    return asked;
  }
  // A pending file of `count` results, each with an id of its own.
  std::vector<PendingResult> writePending(int count) {
    std::vector<PendingResult> results;
    for (int n = 0; n < count; ++n) {
      PracticeRecord r;
      r.dateTimeUtc = "2026-12-16T" + std::to_string(10 + n % 10) + ":00:00Z";
      r.settings = {{CharacterSetKind::Koch, 5, {}}, 100, 60, 10, 700, 5};
      r.counts = {50, 50 - n % 4, n % 4, 0, 0, 10, 10 - n % 4};
      r.errorRate = (n % 4) / 50.0;
      r.characters = {{'K', 25, n % 4}, {'M', 25, 0}};
      results.push_back({newResultId(), r});
    }
    QDir().mkpath(dataFolder_);
    if (!writePendingFile(files, pendingPath(), {results, {}}).ok()) qFatal("no pending file");
    return results;
  }
  std::string pendingPath() const {
    return (dataFolder_ + QStringLiteral("/risultati-in-attesa.txt")).toStdString();
  }

 private slots:
  void initTestCase() {
    QVERIFY(home_.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath("config")));
  }
  void init() { dataFolder_ = home_.filePath(QString::fromLatin1(QTest::currentTestFunction())); }
  void cleanup() { w.reset(); }

  // The first check of a key is stored at once; a second asks, naming the
  // exercise stored before: No stores nothing, Sì stores it again.
  void aSecondCheckOfOneKeyAsksFirst() {
    const QString key = home_.filePath(QStringLiteral("lunedi.chiave.txt"));
    QFile file(key);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("# data 2026-12-14T09:30:00Z\nKMKMK MMKKM\n");
    file.close();
    open(dataFolder_);
    bool done = false;
    QCOMPARE(checkKey(key, QStringLiteral("KMKMK MMKKM"), &done), QString());
    QVERIFY(done);
    QCOMPARE(stored(), 1);

    const QString asked = checkKey(key, QStringLiteral("KMKMK MMKKK"), &done, QMessageBox::No);
    QVERIFY2(asked.contains(QStringLiteral("l'esercizio 1, del 2026-12-14 09:30")),
             qPrintable(asked));
    QVERIFY(!done);
    QCOMPARE(stored(), 1);
    QVERIFY2(status().contains(QStringLiteral("non salvata")), qPrintable(status()));

    QVERIFY(!checkKey(key, QStringLiteral("KMKMK MMKKK"), &done, QMessageBox::Yes).isEmpty());
    QVERIFY(done);
    QCOMPARE(stored(), 2);
    QCOMPARE(stored("count(DISTINCT key_digest) FROM sessions"), 1);

    // Another key (other groups, or another date) is not the same key.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("# data 2026-12-15T09:30:00Z\nKMKMK MMKKM\n");
    file.close();
    QCOMPARE(checkKey(key, QStringLiteral("KMKMK MMKKM"), &done), QString());
    QCOMPARE(stored(), 3);
  }

  // A key whose head says what the program never plays is checked, not
  // stored: the history holds only what can have happened.
  void aKeyOfASpeedNeverPlayedIsCheckedButNotStored() {
    const QString key = home_.filePath(QStringLiteral("veloce.chiave.txt"));
    QFile file(key);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("# velocit\xC3\xA0 1e308 caratteri al minuto, 2 gruppi\nKMKMK MMKKM\n");
    file.close();
    open(dataFolder_);
    bool done = true;
    QCOMPARE(checkKey(key, QStringLiteral("KMKMK MMKKM"), &done), QString());
    QVERIFY(!done);
    QVERIFY2(status().contains(QStringLiteral("non salvata: nella chiave la velocità")),
             qPrintable(status()));
    QVERIFY(w->journal().records().empty());
    QCOMPARE(stored(), 0);
  }

  // "Elimina dalla cronologia" right after a check, and Elimina (the Delete
  // key) on an exercise chosen in the Progressi table, each after a
  // question that No answers by keeping it.
  void theLastExerciseAndOneChosenInTheTableCanBeRemoved() {
    open(dataFolder_);
    setUpLesson();
    auto* removeLast = find<QPushButton>("eliminaUltimo");
    QVERIFY(!removeLast->isEnabled());
    for (int k = 0; k < 3; ++k) {
      QVERIFY2(startExercise(), qPrintable(status()));
      QVERIFY(!removeLast->isEnabled());
      typeAndCheck(k == 1 ? std::string("KKKKK") : w->sentText());
    }
    QVERIFY(removeLast->isEnabled());
    auto* table = find<QTableView>("esercizi");
    QCOMPARE(table->model()->rowCount(), 3);
    QCOMPARE(table->model()->index(0, 0).data().toString(), QStringLiteral("3"));

    test::answerNextDialog(test::standard(QMessageBox::No), nullptr);
    QTest::mouseClick(removeLast, Qt::LeftButton);
    QCOMPARE(stored(), 3);
    QString asked;
    test::answerNextDialog(test::standard(QMessageBox::Yes), &asked);
    QTest::mouseClick(removeLast, Qt::LeftButton);
    QVERIFY2(asked.contains(QStringLiteral("l'esercizio 3")), qPrintable(asked));
    QCOMPARE(stored(), 2);
    QCOMPARE(w->journal().records().size(), std::size_t{2});
    QVERIFY(!removeLast->isEnabled());
    QCOMPARE(table->model()->rowCount(), 2);
    QCOMPARE(find<QTableWidget>("cifre")->rowCount(), 2);

    // The second exercise, with its errors, chosen in the table (row 0 is
    // the newest) and removed with the Delete key: its weak characters go.
    QVERIFY(find<QTableWidget>("deboli")->rowCount() > 0);
    find<QTabWidget>("schede")->setCurrentIndex(1);
    QApplication::setActiveWindow(w.get());
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    table->setFocus();
    QTRY_VERIFY(table->hasFocus());
    table->selectRow(0);
    QVERIFY(find<QPushButton>("elimina")->isEnabled());
    test::answerNextDialog(test::standard(QMessageBox::Yes), &asked);
    QTest::keyClick(table, Qt::Key_Delete);
    QVERIFY2(asked.contains(QStringLiteral("l'esercizio 2")), qPrintable(asked));
    QCOMPARE(stored(), 1);
    QCOMPARE(table->model()->rowCount(), 1);
    QCOMPARE(find<QTableWidget>("deboli")->rowCount(), 0);
    HistoryDatabase check(HistoryDatabase::fileIn(dataFolder_));
    QCOMPARE(check.load().records, w->journal().records());
  }

  // A timer keeps firing while the file is taken in, and the window says
  // it is at work until it is done.
  void aLargePendingFileIsTakenInWhileTheWindowAnswers() {
    constexpr int kResults = 4000;
    writePending(kResults);
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(1);
    open(dataFolder_);
    QVERIFY(w->journal().takingIn());
    QVERIFY2(problem().contains(QStringLiteral("Sto aggiungendo")), qPrintable(problem()));
    int ticksWhileTakingIn = 0;
    while (w->journal().takingIn()) {
      QTest::qWait(5);
      ticksWhileTakingIn = ticks;
    }
    QVERIFY2(ticksWhileTakingIn >= 2, qPrintable(QString::number(ticksWhileTakingIn)));
    QVERIFY2(problem().contains(QStringLiteral("Aggiunti alla storia %1").arg(kResults)),
             qPrintable(problem()));
    QCOMPARE(w->journal().records().size(), std::size_t(kResults));
    QCOMPARE(stored(), kResults);
    QVERIFY(!QFileInfo::exists(QString::fromStdString(pendingPath())));
  }

  // A file with a line that makes no sense is named with that line, and
  // neither it nor the history changes.
  void aPendingFileWithANonsenseLineIsNamedAndLeftAlone() {
    std::vector<PendingResult> results = writePending(3);
    results[1].record.errorRate = INFINITY;
    QVERIFY(writePendingFile(files, pendingPath(), {results, {}}).ok());
    const std::string pending = test::WindowDriver::readFile(pendingPath());
    open(dataFolder_);
    QTRY_VERIFY(!w->journal().takingIn());
    QVERIFY2(problem().contains(QStringLiteral("alla riga 3 la percentuale di errori")),
             qPrintable(problem()));
    QVERIFY(w->journal().records().empty());
    QCOMPARE(stored(), 0);
    QCOMPARE(test::WindowDriver::readFile(pendingPath()), pending);
  }

  // SIGTERM half-way, as a logout sends it: the window closes at once;
  // every result is in the history or still in the (whole) file, none
  // twice, and the next start adds the rest.
  void aTerminationDuringTheTakeInLosesNothing() {
    constexpr int kResults = 20000;
    const std::vector<PendingResult> results = writePending(kResults);
    const std::string pending = test::WindowDriver::readFile(pendingPath());
    TerminationSignals termination;
    open(dataFolder_);
    connect(&termination, &TerminationSignals::received, w.get(), &QWidget::close);
    QTRY_VERIFY(w->journal().records().size() > 100);
    QVERIFY(w->journal().takingIn());
    ::raise(SIGTERM);
    QTRY_VERIFY_WITH_TIMEOUT(!w->isVisible(), 10000);
    w.reset();
    // Closed with the file half taken in: the signal did not wait for it.
    const int done = stored();
    QVERIFY2(done > 0 && done < kResults, qPrintable(QString::number(done)));
    QCOMPARE(stored("count(*) FROM taken_results"), done);
    QCOMPARE(test::WindowDriver::readFile(pendingPath()), pending);

    open(dataFolder_);
    QTRY_VERIFY_WITH_TIMEOUT(!w->journal().takingIn(), 60000);
    QCOMPARE(stored(), kResults);
    QCOMPARE(stored("count(DISTINCT result_id) FROM taken_results"), kResults);
    std::vector<PracticeRecord> expected;
    for (const PendingResult& r : results) expected.push_back(r.record);
    QCOMPARE(w->journal().records(), expected);
  }
};

QTEST_MAIN(PracticeHistoryTest)
#include "practice_history_test.moc"
