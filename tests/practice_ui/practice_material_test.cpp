// The material choice worked from the window: what each kind sends, the
// speed in words per minute beside the characters per minute, and the
// material the history keeps for each exercise.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include "history_database.h"
#include "signs.h"
#include "window_driver.h"

using namespace tikora;

namespace {

QStringList writtenItems(const std::string& keyed) {
  return QString::fromStdString(writtenSigns(keyed)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

}  // namespace

class PracticeMaterialTest : public QObject, test::WindowDriver {
  Q_OBJECT

 private:
  QTemporaryDir home_;

 private slots:
  void initTestCase() {
    QVERIFY(home_.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath("config")));
  }
  void cleanup() { w.reset(); }

  // Each material sends only what it may, and the history keeps which one
  // each exercise used, in the order they were checked.
  void eachMaterialSendsItsTextAndIsStored() {
    const QString folder = home_.filePath(QStringLiteral("materiali"));
    open(folder);
    setUpLesson(12);  // K M U R E S N A P T L W
    const QString lesson = QStringLiteral("KMURESNAPTLW");
    // An independent picture of each kind's items.
    const QRegularExpression call(QStringLiteral("^[A-Z0-9]{1,3}[0-9][A-Z]{1,3}(/P|/M|/QRP)?$"));
    const QRegularExpression abbreviation(QStringLiteral("^([A-Z0-9]{2,4}|<AR>|<SK>|<KN>)$"));
    const QRegularExpression exchange(QStringLiteral("^([A-Z0-9/?]+|<AR>|<SK>|<KN>|<BT>|<BK>)$"));
    struct Case {
      MaterialKind kind;
      std::function<bool(const QString&)> allowed;
    };
    const Case cases[] = {
        {MaterialKind::Words,
         [&](const QString& item) {
           return item.size() >= 2 && std::all_of(item.begin(), item.end(),
                                                  [&](QChar c) { return lesson.contains(c); });
         }},
        {MaterialKind::Calls, [&](const QString& item) { return call.match(item).hasMatch(); }},
        {MaterialKind::QCodes,
         [&](const QString& item) { return abbreviation.match(item).hasMatch(); }},
        {MaterialKind::Qso, [&](const QString& item) { return exchange.match(item).hasMatch(); }},
        {MaterialKind::Groups,
         [&](const QString& item) {
           return item.size() == 5 && std::all_of(item.begin(), item.end(),
                                                  [&](QChar c) { return lesson.contains(c); });
         }},
    };
    std::vector<MaterialKind> checked;
    for (const Case& c : cases) {
      find<QComboBox>("materiale")->setCurrentIndex(static_cast<int>(c.kind));
      QVERIFY2(startExercise(), qPrintable(status()));
      const QStringList items = writtenItems(w->sentText());
      QVERIFY(items.size() >= 10);
      for (const QString& item : items)
        QVERIFY2(c.allowed(item), qPrintable(QString::number(static_cast<int>(c.kind)) +
                                             QStringLiteral(": ") + item));
      typeAndCheck(writtenSigns(w->sentText()));
      checked.push_back(c.kind);
    }
    w.reset();
    HistoryDatabase history(HistoryDatabase::fileIn(folder));
    const HistoryLoad load = history.load();
    QVERIFY(load.status.ok());
    std::vector<MaterialKind> stored;
    for (const PracticeRecord& r : load.records) stored.push_back(r.settings.material);
    QCOMPARE(stored.size(), checked.size());
    for (std::size_t k = 0; k < stored.size(); ++k)
      QCOMPARE(static_cast<int>(stored[k]), static_cast<int>(checked[k]));
    QCOMPARE(load.records.back().counts.correct, load.records.back().counts.sent);
  }

  // Head copy hides the copy box; Verifica then shows the sent text and
  // stores nothing; the box comes back when head copy is turned off.
  void headCopyHidesTheCopyAndShowsTheAnswers() {
    const QString folder = home_.filePath(QStringLiteral("aMente"));
    open(folder);
    setUpLesson(5);
    auto* copy = find<QPlainTextEdit>("copia");
    QVERIFY(copy->isVisible());
    find<QCheckBox>("aMente")->setChecked(true);
    QVERIFY(!copy->isVisible());
    QVERIFY2(startExercise(), qPrintable(status()));
    QVERIFY(!copy->isVisible());
    QVERIFY(find<QPushButton>("verifica")->isEnabled());
    QVERIFY(find<QTextBrowser>("allineamento")->toPlainText().isEmpty());
    QTest::mouseClick(find<QPushButton>("verifica"), Qt::LeftButton);
    QCOMPARE(find<QTextBrowser>("allineamento")->toPlainText(),
             QString::fromStdString(writtenSigns(w->sentText())));
    QVERIFY(!find<QPushButton>("verifica")->isEnabled());
    find<QCheckBox>("aMente")->setChecked(false);
    QVERIFY(copy->isVisible());
    w.reset();
    HistoryDatabase history(HistoryDatabase::fileIn(folder));
    QVERIFY(history.load().records.empty());
  }

  // The speeds also in words per minute on PARIS (50 units a word).
  void showsTheSpeedInWordsPerMinute() {
    open(home_.filePath(QStringLiteral("velocita")));
    find<QSpinBox>("velocita")->setValue(175);
    find<QSpinBox>("effettiva")->setValue(70);
    QCOMPARE(find<QLabel>("paroleAlMinuto")->text(),
             QStringLiteral("In parole al minuto (PARIS): 40,0, effettiva 16,0"));
  }
};

QTEST_MAIN(PracticeMaterialTest)
#include "practice_material_test.moc"
