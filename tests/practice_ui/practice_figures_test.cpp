// Every figure the practice window shows, read as the learner reads it under
// the locale and language the test runs in (TIKORA_EXPECTED_LANGUAGE), and
// compared with the stored record: the result of a check, its report, and
// the tables of Progressi. A number is written with the language's decimal
// sign, once, whatever the C library's locale says.
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "history_database.h"
#include "ui_language.h"
#include "window_driver.h"

using namespace tikora;
using namespace tikora::test;

namespace {

const bool kItalian = qEnvironmentVariable("TIKORA_EXPECTED_LANGUAGE") == QLatin1String("it");

// A number with one decimal as the language writes it, made without QLocale.
QString decimal(double value) {
  QString text = QString::number(value, 'f', 1);
  return kItalian ? text.replace(QLatin1Char('.'), QLatin1Char(',')) : text;
}

QString percentCell(double fraction) {
  return decimal(fraction * 100) + (kItalian ? QStringLiteral(" %") : QStringLiteral("%"));
}

SendingRecord storedSending() {
  SendingRecord s;
  s.dateTimeUtc = "2026-12-16T10:20:00Z";
  s.target = "PARIS PARIS";
  s.decoded = "PARIS PARIX";
  s.counts = {10, 9, 1, 0, 0, 2, 1};
  s.figures.wpm = 12.34;
  s.figures.cpm = 61.7;
  s.figures.dashToDot = 2.96;
  s.figures.elementSpacing = 1.04;
  s.figures.characterSpacing = 2.71;
  s.figures.wordSpacing = 6.88;
  s.figures.dots = {12, 80, 0.125};
  s.figures.dashes = {8, 240, 0.075};
  s.figures.elementGaps = {10, 82, 0.2};
  s.figures.characterGaps = {9, 220, 0.1};
  s.figures.wordGaps = {1, 560, 0};
  return s;
}

}  // namespace

class PracticeFiguresTest : public QObject, WindowDriver {
  Q_OBJECT

  QTemporaryDir data_;

  QString cell(const char* table, int row, int column) {
    const QTableWidgetItem* item = find<QTableWidget>(table)->item(row, column);
    return item ? item->text() : QString();
  }

 private slots:
  void initTestCase() {
    QVERIFY(data_.isValid());
    HistoryDatabase db(HistoryDatabase::fileIn(data_.path()));
    QVERIFY(db.saveSendings({storedSending()}).ok());
  }

  void theResultAndProgressShowTheStoredFigures() {
    open(data_.path());
    setUpLesson();
    QVERIFY2(startExercise(), qPrintable(status()));
    // One character substituted, one dropped, one added.
    QString copy = QString::fromStdString(w->sentText());
    copy[0] = copy[0] == QLatin1Char('K') ? QLatin1Char('M') : QLatin1Char('K');
    copy.remove(7, 1);
    copy.insert(14, QLatin1Char('E'));
    typeAndCheck(copy.toStdString());

    HistoryDatabase db(HistoryDatabase::fileIn(data_.path()));
    const HistoryLoad load = db.load();
    QVERIFY(load.status.ok());
    QCOMPARE(load.records.size(), std::size_t{1});
    const PracticeRecord& r = load.records.front();
    QVERIFY(r.counts.errors() >= 2);

    // The sentence counts the characters copied right, as stored.
    const QString right = (kItalian ? QStringLiteral("%1 su %2 caratteri giusti")
                                    : QStringLiteral("%1 of %2 characters right"))
                              .arg(r.counts.correct)
                              .arg(r.counts.sent);
    const QString summary = find<QLabel>("sintesi")->text();
    QVERIFY2(summary.startsWith(right + QLatin1Char(';')), qPrintable(summary));

    // The report: the stored error rate, and no number written twice.
    const QString report = find<QLabel>("dettagli")->text();
    QVERIFY2(report.contains((kItalian ? QStringLiteral("Errori: ") : QStringLiteral("Errors: ")) +
                             percentCell(r.errorRate) + QStringLiteral(" (")),
             qPrintable(report));
    const QRegularExpression twice(QStringLiteral("\\d[.,]\\d+[.,]\\d"));
    QVERIFY2(!twice.match(report).hasMatch(), qPrintable(report));

    // Progressi: the chart's figures, the weakest characters, the error rate
    // by conditions and the stored sending.
    QCOMPARE(cell("cifre", 0, 1), decimal(r.errorRate * 100));
    QCOMPARE(cell("cifre", 0, 2), decimal(r.settings.effectiveCpm));
    const QRegularExpression rate(QStringLiteral("^\\d+") + (kItalian
                                                                 ? QStringLiteral(",\\d %$")
                                                                 : QStringLiteral("\\.\\d%$")));
    const auto* weakest = find<QTableWidget>("deboli");
    QVERIFY(weakest->rowCount() > 0);
    for (int row = 0; row < weakest->rowCount(); ++row)
      QVERIFY2(rate.match(cell("deboli", row, 1)).hasMatch(), qPrintable(cell("deboli", row, 1)));
    bool conditionShown = false;
    for (int row = 0; row < find<QTableWidget>("perCondizione")->rowCount(); ++row)
      conditionShown |= cell("perCondizione", row, 2) == percentCell(r.errorRate);
    QVERIFY(conditionShown);

    const SendingRecord s = storedSending();
    QCOMPARE(cell("trasmissioni", 0, 1), decimal(90.0));
    QCOMPARE(cell("trasmissioni", 0, 2), decimal(s.figures.wpm));
    QCOMPARE(cell("trasmissioni", 0, 3), decimal(s.figures.dashToDot));
    QCOMPARE(cell("trasmissioni", 0, 4),
             QStringLiteral("%1 : %2 : %3")
                 .arg(decimal(s.figures.elementSpacing), decimal(s.figures.characterSpacing),
                      decimal(s.figures.wordSpacing)));
    QCOMPARE(cell("trasmissioni", 0, 5), decimal(12.5));
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  useUserLanguage(app);
  PracticeFiguresTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "practice_figures_test.moc"
