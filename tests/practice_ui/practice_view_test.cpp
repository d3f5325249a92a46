// The result in view and reading right: the first size on a 1366 x 768
// screen, the size and place remembered, the lesson proposal where the
// learner is, the chart's axes and its table, the page tabs, Qt's own texts in
// Italian, and the status without a sound output.
#include <QAccessible>
#include <QLineSeries>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QtTest>

#include "../practice/records.h"
#include "copy_text.h"
#include "history_database.h"
#include "player_strip.h"
#include "progress_chart.h"
#include "ui_language.h"
#include "window_driver.h"
#include "window_place.h"

using namespace tikora;

class PracticeViewTest : public QObject, test::WindowDriver {
  Q_OBJECT

 private:
  QTemporaryDir home_;
  QString dataFolder_;

  void store(const std::vector<PracticeRecord>& records) {
    QVERIFY(QDir().mkpath(dataFolder_));
    HistoryDatabase db(HistoryDatabase::fileIn(dataFolder_));
    std::vector<PendingResult> all;
    for (const PracticeRecord& r : records) all.push_back({{}, r});
    QVERIFY(db.save(all).ok());
  }
  // Whether the whole of `widget` shows in the exercise page's view.
  bool inView(QWidget* widget) {
    auto* area = qobject_cast<QScrollArea*>(find<QTabWidget>("schede")->widget(0));
    const QRect where(widget->mapTo(area->viewport(), QPoint()), widget->size());
    return widget->isVisible() && area->viewport()->rect().contains(where);
  }

 private slots:
  void initTestCase() {
    QVERIFY(home_.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath("config")));
    // No sound server to be had.
    qputenv("PULSE_SERVER", QFile::encodeName(home_.filePath("nessun-server")));
  }
  void init() {
    dataFolder_ = home_.filePath(QString::fromLatin1(QTest::currentTestFunction()));
    QFile::remove(home_.filePath("config/tikora/tikora-allenamento.conf"));
  }
  void cleanup() { w.reset(); }

  // On a 1366 x 768 screen (a panel of 32 pixels) the first size shows the
  // settings, the copy box, Verifica and the whole result without scrolling.
  void theFirstSizeShowsTheWholeExercise() {
    open(dataFolder_);
    const QRect place = firstPlace(QRect(0, 0, 1366, 768 - 32));
    QVERIFY(place.width() <= 1366 - 20 && place.height() <= 768 - 32 - 60);
    w->setGeometry(place);
    setUpLesson();
    QVERIFY2(startExercise(), qPrintable(status()));
    typeAndCheck("KMURE");
    QCoreApplication::processEvents();
    for (const char* name : {"caratteri", "salita", "adattivi", "inizia", "lettore", "copia",
                             "verifica", "stato", "sintesi", "dettagli", "allineamento"}) {
      QVERIFY2(inView(find<QWidget>(name)), name);
    }
  }

  void theSizeAndPlaceAreRemembered() {
    open(dataFolder_);
    w->resize(900, 610);
    w->move(40, 50);
    QCoreApplication::processEvents();
    QVERIFY(w->close());
    w.reset();
    open(dataFolder_);
    QCOMPARE(w->size(), QSize(900, 610));
    QCOMPARE(w->pos(), QPoint(40, 50));
  }

  // The proposal of the next lesson is made where the learner is: on the
  // status line and in the result, with its button, after the check that
  // earns it; once taken, nothing proposes it any more.
  void theProposalIsWhereTheLearnerIs() {
    store({test::exercise(5, 50, 2)});
    open(dataFolder_);
    w->setGeometry(firstPlace(QRect(0, 0, 1366, 768 - 32)));
    setUpLesson(5);
    QVERIFY2(startExercise(), qPrintable(status()));
    QVERIFY(!status().contains(QStringLiteral("lezione 6")));
    QVERIFY(find<QLabel>("propostaEsercizio")->isHidden());
    typeAndCheck(w->sentText());
    QCoreApplication::processEvents();
    QVERIFY2(status().contains(QStringLiteral("puoi passare alla lezione 6")),
             qPrintable(status()));
    QVERIFY(!find<QPushButton>("passa")->isHidden());
    auto* take = find<QPushButton>("passaEsercizio");
    QVERIFY(inView(find<QLabel>("propostaEsercizio")));
    QVERIFY(inView(take));
    QCOMPARE(find<QLabel>("propostaEsercizio")->text(), find<QLabel>("proposta")->text());
    QCOMPARE(take->text(), QStringLiteral("&Passa alla lezione 6"));
    QTest::mouseClick(take, Qt::LeftButton);
    QCOMPARE(find<QSpinBox>("lezione")->value(), 6);
    QVERIFY2(!status().contains(QStringLiteral("puoi passare")), qPrintable(status()));
    QVERIFY2(status().contains(QStringLiteral("Lezione 6")), qPrintable(status()));
    QVERIFY(take->isHidden());
    QVERIFY(find<QPushButton>("passa")->isHidden());
  }

  // Four exercises: ticks at whole exercises only, each label its tick,
  // room above the highest point; the same figures in the table.
  void theChartHasWholeTicksAndATable() {
    std::vector<PracticeRecord> records;
    for (int k = 0; k < 4; ++k) {
      PracticeRecord r = test::exercise(5, 40, k);
      r.settings.effectiveCpm = 60;
      records.push_back(r);
    }
    records[2].errorRate = 0.075;
    store(records);
    open(dataFolder_);
    auto* chart = find<ProgressChart>("grafico");
    QValueAxis* exercises = chart->exerciseAxis();
    QCOMPARE(exercises->tickType(), QValueAxis::TicksDynamic);
    QCOMPARE(exercises->tickAnchor(), 0.0);
    QCOMPARE(exercises->tickInterval(), 1.0);
    QVERIFY(exercises->min() < 1 && exercises->max() > 4 && exercises->max() < 5);
    for (QValueAxis* axis : {chart->percentAxis(), chart->speedAxis()}) {
      QCOMPARE(axis->labelFormat(), QStringLiteral("%d"));
      QCOMPARE(axis->tickType(), QValueAxis::TicksDynamic);
      QCOMPARE(axis->tickInterval(), std::round(axis->tickInterval()));
    }
    QVERIFY(chart->percentAxis()->max() > 7.5);
    QVERIFY(chart->speedAxis()->max() > 60);
    QCOMPARE(chart->errorLine()->points().size(), 4);

    auto* figures = find<QTableWidget>("cifre");
    QCOMPARE(figures->rowCount(), 4);
    QCOMPARE(figures->item(2, 0)->text(), QStringLiteral("3"));
    QCOMPARE(figures->item(2, 1)->text(), QStringLiteral("7,5"));
    QCOMPARE(figures->item(2, 2)->text(), QStringLiteral("60,0"));
  }

  // Thousands of exercises: means of runs of 100, a line without markers,
  // and as many rows in the table as points.
  void thousandsOfExercisesAreSummarised() {
    std::vector<PracticeRecord> records(2500, test::exercise(5, 50, 5));
    store(records);
    open(dataFolder_);
    auto* chart = find<ProgressChart>("grafico");
    QCOMPARE(chart->errorLine()->points().size(), 25);
    QVERIFY(!chart->errorLine()->pointsVisible());
    QVERIFY2(chart->exerciseAxis()->titleText().contains(QStringLiteral("100")),
             qPrintable(chart->exerciseAxis()->titleText()));
    auto* figures = find<QTableWidget>("cifre");
    QCOMPARE(figures->rowCount(), 25);
    QCOMPARE(figures->item(24, 0)->text(), QStringLiteral("2401–2500"));
  }

  // A screen reader hears which page tab is the selected one.
  void thePageTabsSayWhichIsSelected() {
    open(dataFolder_);
    auto* tabs = find<QTabWidget>("schede");
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(tabs->tabBar());
    QVERIFY(bar != nullptr);
    QCOMPARE(bar->childCount(), 4);
    for (int page : {3, 2, 1, 0}) {
      tabs->setCurrentIndex(page);
      for (int k = 0; k < 4; ++k) {
        QAccessibleInterface* tab = bar->child(k);
        QCOMPARE(tab->role(), QAccessible::PageTab);
        QVERIFY(tab->state().selectable);
        QCOMPARE(bool(tab->state().selected), k == page);
      }
    }
    QCOMPARE(bar->child(1)->text(QAccessible::Name), QStringLiteral("Progressi"));
    QCOMPARE(bar->child(2)->text(QAccessible::Name), QStringLiteral("Trasmissione"));
    QCOMPARE(bar->child(3)->text(QAccessible::Name), QStringLiteral("Riconoscimento (J)"));
  }

  // Qt's own buttons and dialogs speak Italian with the program, under the
  // C and the Italian locales (English desktops: see the language tests).
  void qtsOwnTextsAreItalian() {
    if (QLocale::system().language() == QLocale::English) QSKIP("an English desktop");
    QCOMPARE(useUserLanguage(*QCoreApplication::instance()), QStringLiteral("it"));
    QMessageBox box(QMessageBox::Question, QStringLiteral("Prova"), QStringLiteral("Prova"),
                    QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Sì"));
    QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("&No"));
  }

  // A copy longer than any exercise's is refused at once, stored nowhere,
  // and the copy stays in its box to be shortened.
  void aCopyLongerThanTheLimitIsRefused() {
    open(dataFolder_);
    setUpLesson();
    QVERIFY2(startExercise(), qPrintable(status()));
    auto* box = find<QPlainTextEdit>("copia");
    const QString tooLong(static_cast<qsizetype>(kMaxCopyTextBytes) + 1, QLatin1Char('K'));
    box->setPlainText(tooLong);
    QTest::mouseClick(find<QPushButton>("verifica"), Qt::LeftButton);
    QVERIFY2(status().contains(QStringLiteral("troppo lunga")), qPrintable(status()));
    QCOMPARE(w->journal().records().size(), std::size_t{0});
    QCOMPARE(box->toPlainText(), tooLong);
    box->setPlainText(QString::fromStdString(w->sentText()).chopped(1));
    QTest::mouseClick(find<QPushButton>("verifica"), Qt::LeftButton);
    QCOMPARE(w->journal().records().size(), std::size_t{1});
  }

  // Without a sound output the status line does not pretend that the
  // exercise can be heard.
  void withoutSoundTheStatusSaysSo() {
    open(dataFolder_);
    QVERIFY(!find<PlayerStrip>("lettore")->hasAudioOutput());
    setUpLesson();
    QVERIFY2(startExercise(), qPrintable(status()));
    QVERIFY2(status().contains(QStringLiteral("nessuna uscita audio")), qPrintable(status()));
  }
};

QTEST_MAIN(PracticeViewTest)
#include "practice_view_test.moc"
