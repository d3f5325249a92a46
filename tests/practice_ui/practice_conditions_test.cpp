// The band conditions worked from the window: a preset chosen from the
// keyboard keys its noise into the exercise and goes into the history with
// the check; values of one's own out of range are refused; the progress
// page tells the error rate under each condition.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdint>
#include <cstring>
#include <vector>

#include "history_database.h"
#include "signs.h"
#include "window_driver.h"

using namespace tikora;

namespace {

// The share of the exercise's samples that are exactly 0: the silences of a
// clean exercise, nearly none under noise.
double silentShare(const QString& wav) {
  QFile file(wav);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray body = file.readAll().mid(44);
  std::vector<std::int16_t> samples(static_cast<std::size_t>(body.size()) / 2);
  std::memcpy(samples.data(), body.constData(), samples.size() * 2);
  std::size_t zero = 0;
  for (std::int16_t s : samples) zero += s == 0 ? 1 : 0;
  return samples.empty() ? -1 : static_cast<double>(zero) / static_cast<double>(samples.size());
}

// The row of the progress page's conditions table whose first cell is `label`.
QStringList conditionRow(QTableWidget* table, const QString& label) {
  for (int row = 0; row < table->rowCount(); ++row) {
    if (table->item(row, 0)->text() != label) continue;
    return {table->item(row, 1)->text(), table->item(row, 2)->text()};
  }
  return {};
}

}  // namespace

class PracticeConditionsTest : public QObject, test::WindowDriver {
  Q_OBJECT

 private:
  QTemporaryDir home_;

  void setSpin(const char* name, int value) {
    auto* box = find<QSpinBox>(name);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::number(value));
    QTest::keyClick(box, Qt::Key_Tab);
  }

 private slots:
  void initTestCase() {
    QVERIFY(home_.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath("config")));
  }
  void init() { QFile::remove(home_.filePath("config/tikora/tikora-allenamento.conf")); }
  void cleanup() { w.reset(); }

  // Alt+1 reaches the choice; "media" keys noise where the clean exercise is
  // silent, says what it adds, and the checked exercise is stored with it;
  // the progress page counts it under its choice, its noise range and its
  // second station.
  void aPresetIsKeyedAndStoredWithTheCheck() {
    const QString folder = home_.filePath(QStringLiteral("preset"));
    open(folder);
    setUpLesson(5);
    QVERIFY2(startExercise(), qPrintable(status()));
    const double clean = silentShare(w->audioPath());
    QVERIFY2(clean > 0.2, qPrintable(QString::number(clean)));
    typeAndCheck(writtenSigns(w->sentText()));

    QApplication::setActiveWindow(w.get());
    QTest::keyClick(w.get(), Qt::Key_1, Qt::AltModifier);
    auto* choice = find<QComboBox>("condizioni");
    QCOMPARE(QApplication::focusWidget(), choice);
    QCOMPARE(choice->accessibleName(), QStringLiteral("Condizioni di banda"));
    QTest::keyClick(choice, Qt::Key_Down);
    QTest::keyClick(choice, Qt::Key_Down);
    QCOMPARE(choice->currentIndex(), static_cast<int>(ConditionsKind::Medium));
    QVERIFY(find<QLabel>("valoriCondizioni")->text().contains(QStringLiteral("interferenza")));
    QVERIFY(choice->accessibleDescription().contains(find<QLabel>("valoriCondizioni")->text()));
    QVERIFY(!find<QSpinBox>("rumore")->isVisible());
    QVERIFY2(startExercise(), qPrintable(status()));
    const double noisy = silentShare(w->audioPath());
    QVERIFY2(noisy >= 0 && noisy < 0.02, qPrintable(QString::number(noisy)));
    typeAndCheck(writtenSigns(w->sentText()));

    const PracticeConditions medium = practiceConditions(ConditionsKind::Medium, {}, 200);
    QVERIFY(medium.band.interference);
    QCOMPARE(w->journal().records().back().settings.conditions, medium);
    auto* table = find<QTableWidget>("perCondizione");
    QCOMPARE(table->accessibleName(), QStringLiteral("Errori per condizioni di banda"));
    QCOMPARE(conditionRow(table, QStringLiteral("Condizioni: media")),
             (QStringList{QStringLiteral("1"), QStringLiteral("0,0 %")}));
    QCOMPARE(conditionRow(table, QStringLiteral("Condizioni: nessuna")).value(0),
             QStringLiteral("1"));
    QCOMPARE(conditionRow(table, QStringLiteral("Rumore, S/N da +10 dB in su")).value(0),
             QStringLiteral("1"));
    QCOMPARE(conditionRow(table, QStringLiteral("Con interferenza")).value(0), QStringLiteral("1"));
    QCOMPARE(conditionRow(table, QStringLiteral("Condizioni: difficile")),
             (QStringList{QStringLiteral("0"), QStringLiteral("nessun esercizio")}));

    w.reset();
    HistoryDatabase history(HistoryDatabase::fileIn(folder));
    const HistoryLoad load = history.load();
    QVERIFY(load.status.ok());
    QCOMPARE(load.records.size(), std::size_t{2});
    QCOMPARE(load.records[0].settings.conditions, PracticeConditions{});
    QCOMPARE(load.records[1].settings.conditions, medium);
  }

  // Values of one's own: a box takes nothing beyond its range, a second
  // station that would sit below 50 Hz is refused with the reason and
  // nothing is keyed, and the values that are taken are stored; the choice
  // and the values come back in the next run.
  void valuesOfOnesOwnAreCheckedAndKept() {
    const QString folder = home_.filePath(QStringLiteral("propri"));
    open(folder);
    setUpLesson(5);
    find<QSpinBox>("frequenza")->setValue(700);
    find<QComboBox>("condizioni")->setCurrentIndex(static_cast<int>(ConditionsKind::Custom));
    QVERIFY(find<QSpinBox>("rumore")->isVisible());
    setSpin("rumore", 99);
    QVERIFY(find<QSpinBox>("rumore")->value() <= 40);
    setSpin("rumore", 6);
    setSpin("manipolazione", 30);
    QVERIFY(find<QSpinBox>("manipolazione")->value() <= 25);
    setSpin("manipolazione", 10);
    setSpin("evanescenza", 0);
    setSpin("interferenza", -6);
    setSpin("scartoInterferenza", -800);
    setSpin("velocitaInterferenza", 90);
    QVERIFY(!startExercise());
    QCOMPARE(status(), QStringLiteral("Interferenza errata: scarto da -1000 a 1000 Hz (la "
                                      "stazione ad almeno 50 Hz), livello da -40 a 10 dB, "
                                      "velocità da 20 a 550"));
    setSpin("scartoInterferenza", 300);
    QVERIFY2(startExercise(), qPrintable(status()));
    typeAndCheck(writtenSigns(w->sentText()));
    BandConditions own;
    own.snrDb = 6;
    own.interference = InterferenceSettings{300, -6, 90};
    own.handPercent = 10;
    const PracticeConditions expected{ConditionsKind::Custom, own};
    QCOMPARE(w->journal().records().back().settings.conditions, expected);

    // A preset in between keeps one's own values for later.
    find<QComboBox>("condizioni")->setCurrentIndex(static_cast<int>(ConditionsKind::Hard));
    find<QComboBox>("condizioni")->setCurrentIndex(static_cast<int>(ConditionsKind::Custom));
    QCOMPARE(w->journal().records().back().settings.conditions, expected);
    w.reset();
    open(folder);
    QCOMPARE(find<QComboBox>("condizioni")->currentIndex(),
             static_cast<int>(ConditionsKind::Custom));
    QCOMPARE(find<QSpinBox>("rumore")->value(), 6);
    QCOMPARE(find<QSpinBox>("evanescenza")->value(), 0);
    QCOMPARE(find<QSpinBox>("evanescenza")->text(), QStringLiteral("senza evanescenza"));
    QCOMPARE(find<QSpinBox>("scartoInterferenza")->value(), 300);
    QCOMPARE(find<QSpinBox>("manipolazione")->value(), 10);
  }
};

QTEST_MAIN(PracticeConditionsTest)
#include "practice_conditions_test.moc"
