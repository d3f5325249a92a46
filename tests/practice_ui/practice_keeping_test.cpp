// No result is lost and nothing is promised that cannot come true: a data
// folder that cannot be used, a history held by another program while the
// window closes, and a copy not yet checked when Inizia is pressed, when the
// window is closed, and when the system ends the run.
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>

#include "../practice/sql_probe.h"
#include "fake_file_store.h"
#include "history_database.h"
#include "recognition_page.h"
#include "window_driver.h"

using namespace tikora;

class PracticeKeepingTest : public QObject, test::WindowDriver {
  Q_OBJECT

 private:
  QTemporaryDir home_;
  QString dataFolder_;
  std::vector<std::string> storeLog_;
  test::FakeFileStore store_{storeLog_};  // for a window whose files fail

  QString problem() { return find<QLabel>("problemaCronologia")->text(); }
  int storedCount() {
    test::SqlProbe probe(HistoryDatabase::fileIn(dataFolder_));
    return probe.value(QStringLiteral("SELECT count(*) FROM sessions")).toInt();
  }
  void checkAPerfectCopy() {
    QVERIFY2(startExercise(), qPrintable(status()));
    typeAndCheck(w->sentText());
  }
  // A recognition drill answered right throughout; the characters played.
  std::string runADrill() {
    QTest::mouseClick(find<QPushButton>("via"), Qt::LeftButton);
    auto* page = w->findChild<RecognitionPage*>();
    std::string played;
    while (page->drill() && !page->drill()->finished()) {
      played += page->drill()->current();
      QTest::keyClick(page->answerArea(), static_cast<Qt::Key>(played.back()), Qt::NoModifier);
    }
    return played;
  }
  // Answers the next question with `answer`, telling its text and its
  // choices.
  void answerNextQuestion(QMessageBox::StandardButton answer, QString* text,
                          QMessageBox::StandardButtons* choices) {
    test::answerNextDialog(
        [answer, choices](QMessageBox* box) {
          *choices = box->standardButtons();
          return box->button(answer);
        },
        text);
  }
  // Saves as `path` in the next file dialog the window opens, calling
  // `then` first.
  void saveAsInNextFileDialog(const QString& path, std::function<void()> then, int tries = 500) {
    QTimer::singleShot(10, [this, path, then, tries] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) {
        if (tries > 0) saveAsInNextFileDialog(path, then, tries - 1);
        return;
      }
      then();
      dialog->selectFile(path);
      static_cast<QDialog*>(dialog)->accept();  // as the Save button does
    });
  }
  QStringList databasesUnder(const QString& folder) {
    QStringList found;
    QDirIterator it(folder, {QStringLiteral("*.sqlite*")}, QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) found << it.next();
    return found;
  }

 private slots:
  void initTestCase() {
    QVERIFY(home_.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath("config")));
  }
  void init() {
    dataFolder_ = home_.filePath(QString::fromLatin1(QTest::currentTestFunction()) +
                                 QString::fromLatin1(QTest::currentDataTag()));
  }
  void cleanup() { w.reset(); }

  void anUnusableDataFolderIsSaidAndNothingIsStoredElsewhere_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a_file") << "file";
    QTest::newRow("a_dangling_link") << "link";
  }
  void anUnusableDataFolderIsSaidAndNothingIsStoredElsewhere() {
    QFETCH(QString, kind);
    if (kind == QStringLiteral("file")) {
      QFile file(dataFolder_);
      QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
      QVERIFY(QFile::link(home_.filePath("non-esiste"), dataFolder_));
    }
    open(dataFolder_);
    QVERIFY2(problem().contains(dataFolder_), qPrintable(problem()));
    QVERIFY2(problem().contains(QStringLiteral("non può essere salvata")), qPrintable(problem()));
    setUpLesson();
    checkAPerfectCopy();
    checkAPerfectCopy();
    QCOMPARE(find<QLabel>("sintesi")->text(),
             QStringLiteral("50 su 50 caratteri giusti; nessun errore"));
    QCOMPARE(w->journal().heldCount(), std::size_t{2});
    QVERIFY2(problem().contains(QStringLiteral("CSV")), qPrintable(problem()));

    // Closing asks what to do with the results; Annulla keeps the window.
    QString asked;
    test::answerNextDialog(test::standard(QMessageBox::Cancel), &asked);
    QVERIFY(!w->close());
    QVERIFY2(asked.contains(QStringLiteral("2 risultati")), qPrintable(asked));
    QVERIFY(w->isVisible());
    const QString csv = home_.filePath(QStringLiteral("%1.csv").arg(kind));
    QCOMPARE(w->exportCsv(csv), QString());
    QCOMPARE(QFile(csv).size() > 0, true);
    test::answerNextDialog(test::labelled(QStringLiteral("&Chiudi senza salvarli")), nullptr);
    QVERIFY(w->close());
    w.reset();
    QCOMPARE(databasesUnder(home_.path()), QStringList());
  }

  // A disk that is full when the results that can be kept nowhere are
  // exported at closing: the export is said to have failed, the question
  // comes again, and the results are still there.
  void aFailedExportAtClosingAsksAgain() {
    QFile file(dataFolder_);  // a data folder that cannot be used
    QVERIFY(file.open(QIODevice::WriteOnly));
    store_.failReplace = true;
    store_.replaceError = ENOSPC;
    program = std::make_unique<PracticeProgramServices>(dataFolder_);
    const PracticeServices made = program->services();
    open(PracticeServices{made.dataFolder, made.temporaryFolder, store_, made.exerciseFiles,
                          made.settings, made.openMidi});
    setUpLesson();
    checkAPerfectCopy();
    QCOMPARE(w->journal().heldCount(), std::size_t{1});

    const QString csv = home_.filePath(QStringLiteral("pieno.csv"));
    QString askedAgain;
    test::answerNextDialog(
        [&](QMessageBox* box) {
          saveAsInNextFileDialog(csv, [&] {
            test::answerNextDialog(test::standard(QMessageBox::Cancel), &askedAgain);
          });
          return test::labelled(QStringLiteral("&Esporta in CSV…"))(box);
        },
        nullptr);
    QVERIFY(!w->close());
    QVERIFY(w->isVisible());
    QVERIFY2(askedAgain.contains(QStringLiteral("1 risultato")), qPrintable(askedAgain));
    QCOMPARE(status(), QStringLiteral("Impossibile scrivere il file CSV."));
    QVERIFY(std::count(storeLog_.begin(), storeLog_.end(), "replace " + csv.toStdString()) == 1);
    QVERIFY(!QFileInfo::exists(csv));
    QCOMPARE(w->journal().heldCount(), std::size_t{1});

    test::answerNextDialog(test::labelled(QStringLiteral("&Chiudi senza salvarli")), nullptr);
    QVERIFY(w->close());
    w.reset();
  }

  // The history held by another program through a whole run, closing
  // included, and let go before the next start: every result is there once,
  // a recognition drill's too.
  void aHistoryHeldWhileClosingGetsItsResultsAtTheNextStart() {
    QVERIFY(QDir().mkpath(dataFolder_));
    {
      HistoryDatabase db(HistoryDatabase::fileIn(dataFolder_));
      PracticeRecord earlier;
      earlier.dateTimeUtc = "2026-12-16T20:00:00Z";
      earlier.counts.sent = 5;
      QVERIFY(db.save(earlier).ok());
    }
    auto holder = std::make_unique<test::SqlProbe>(HistoryDatabase::fileIn(dataFolder_));
    QVERIFY(holder->exec(QStringLiteral("BEGIN EXCLUSIVE")));
    open(dataFolder_);
    setUpLesson();
    checkAPerfectCopy();
    QVERIFY2(problem().contains(QStringLiteral("in uso")), qPrintable(problem()));
    checkAPerfectCopy();
    QCOMPARE(w->journal().heldCount(), std::size_t{2});
    const std::string played = runADrill();
    const QString said = find<QLabel>("statoRiconoscimento")->text();
    QVERIFY2(said.contains(QStringLiteral("in uso")), qPrintable(said));
    QCOMPARE(w->journal().heldDrillCount(), std::size_t{1});
    const QString pending = w->journal().pendingPath();
    QVERIFY(w->close());  // no question: the results are kept
    w.reset();
    QVERIFY(QFileInfo::exists(pending));
    holder.reset();

    open(dataFolder_);
    // The pending file is taken in between the window's events.
    QTRY_VERIFY(!w->journal().takingIn());
    QVERIFY2(problem().contains(QStringLiteral("Aggiunti alla storia 3 risultati")),
             qPrintable(problem()));
    QCOMPARE(w->journal().records().size(), std::size_t{3});
    QVERIFY(!QFileInfo::exists(pending));
    w.reset();
    open(dataFolder_);
    QCOMPARE(problem(), QString());
    QCOMPARE(storedCount(), 3);
    w.reset();
    test::SqlProbe probe(HistoryDatabase::fileIn(dataFolder_));
    QCOMPARE(probe.value(QStringLiteral("SELECT count(*) FROM recognition_sessions")).toInt(), 1);
    QCOMPARE(probe
                 .value(QStringLiteral("SELECT group_concat(sent, '') FROM (SELECT sent FROM "
                                       "recognition_answers ORDER BY position)"))
                 .toString(),
             QString::fromStdString(played));
  }

  // Inizia with a copy not yet checked asks first; No keeps the copy and the
  // exercise, so that it can still be checked.
  void anUncheckedCopyIsKeptOnInizia() {
    open(dataFolder_);
    setUpLesson();
    QVERIFY2(startExercise(), qPrintable(status()));
    const std::string sent = w->sentText();
    type(sent);
    QString asked;
    test::answerNextDialog(test::standard(QMessageBox::No), &asked);
    QTest::mouseClick(find<QPushButton>("inizia"), Qt::LeftButton);
    QVERIFY2(asked.contains(QStringLiteral("non è ancora stata verificata")), qPrintable(asked));
    QCOMPARE(find<QPlainTextEdit>("copia")->toPlainText().toStdString(), sent);
    QCOMPARE(w->sentText(), sent);
    QTest::mouseClick(find<QPushButton>("verifica"), Qt::LeftButton);
    QCOMPARE(find<QLabel>("sintesi")->text(),
             QStringLiteral("50 su 50 caratteri giusti; nessun errore"));

    // A checked copy goes without a question; an unchecked one on Sì.
    QVERIFY2(startExercise(), qPrintable(status()));
    QCOMPARE(find<QPlainTextEdit>("copia")->toPlainText(), QString());
    const std::string second = w->sentText();
    type("KMKMK");
    test::answerNextDialog(test::standard(QMessageBox::Yes), nullptr);
    QTest::mouseClick(find<QPushButton>("inizia"), Qt::LeftButton);
    QCOMPARE(find<QPlainTextEdit>("copia")->toPlainText(), QString());
    QVERIFY(w->sentText() != second);
  }

  // Closing the window with a copy not yet checked asks as Inizia does, with
  // the same choices: No keeps the window and the copy, Sì closes.
  void closingWithAnUncheckedCopyAsks() {
    open(dataFolder_);
    setUpLesson();
    QVERIFY2(startExercise(), qPrintable(status()));
    type("KMURE");
    QString startAsked;
    QString closeAsked;
    QMessageBox::StandardButtons startChoices;
    QMessageBox::StandardButtons closeChoices;
    answerNextQuestion(QMessageBox::No, &startAsked, &startChoices);
    QTest::mouseClick(find<QPushButton>("inizia"), Qt::LeftButton);
    answerNextQuestion(QMessageBox::No, &closeAsked, &closeChoices);
    QVERIFY(!w->close());
    QVERIFY(w->isVisible());
    QVERIFY2(closeAsked.contains(QStringLiteral("non è ancora stata verificata")),
             qPrintable(closeAsked));
    QCOMPARE(closeChoices, startChoices);
    QCOMPARE(find<QPlainTextEdit>("copia")->toPlainText(), QStringLiteral("KMURE"));
    answerNextQuestion(QMessageBox::Yes, &closeAsked, &closeChoices);
    QVERIFY(w->close());
    QVERIFY(!w->isVisible());
  }

  // The system ends the run (a logout, a termination signal): nothing is
  // asked, and the next run has the exercise and the copy back, to check.
  void anEndBySystemKeepsTheCopyForTheNextRun() {
    open(dataFolder_);
    setUpLesson();
    QVERIFY2(startExercise(), qPrintable(status()));
    const std::string sent = w->sentText();
    const QString copy = QString::fromStdString(sent).left(23);  // four groups
    type(copy.toStdString());
    QString asked;
    test::answerNextDialog(test::standard(QMessageBox::No), &asked);
    w->endBySystem();
    QVERIFY(!w->isVisible());
    QCOMPARE(asked, QString());
    w.reset();
    open(dataFolder_);
    QCOMPARE(QString::fromStdString(w->sentText()), QString::fromStdString(sent));
    QCOMPARE(find<QPlainTextEdit>("copia")->toPlainText(), copy);
    QVERIFY2(status().contains(QStringLiteral("di nuovo qui")), qPrintable(status()));
    QTest::mouseClick(find<QPushButton>("verifica"), Qt::LeftButton);
    QVERIFY2(find<QLabel>("sintesi")->text().startsWith(QStringLiteral("20 su 50")),
             qPrintable(find<QLabel>("sintesi")->text()));
    QCOMPARE(storedCount(), 1);
    // Kept once: the run after has nothing to put back.
    w.reset();
    open(dataFolder_);
    QCOMPARE(find<QPlainTextEdit>("copia")->toPlainText(), QString());
    QVERIFY(!find<QPushButton>("verifica")->isEnabled());
  }
};

QTEST_MAIN(PracticeKeepingTest)
#include "practice_keeping_test.moc"
