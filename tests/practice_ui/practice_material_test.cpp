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
#include <map>

#include "announcer.h"
#include "exercise_page.h"
#include "history_database.h"
#include "signs.h"
#include "window_driver.h"

using namespace tikora;

namespace {

QStringList writtenItems(const std::string& keyed) {
  return QString::fromStdString(writtenSigns(keyed)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// What a screen reader is to say of written items: each spelled, the signs
// by the names written out here.
QString spokenItems(const QStringList& items) {
  const std::map<QString, QString> names = {
      {QStringLiteral("<AR>"), QStringLiteral("segno A R")},
      {QStringLiteral("<SK>"), QStringLiteral("segno S K")},
      {QStringLiteral("<KN>"), QStringLiteral("segno K N")},
      {QStringLiteral("<BT>"), QStringLiteral("segno B T")},
      {QStringLiteral("<BK>"), QStringLiteral("segno B K")},
      {QStringLiteral("?"), QStringLiteral("punto interrogativo")},
      {QStringLiteral("/"), QStringLiteral("barra")},
      {QStringLiteral("."), QStringLiteral("punto")},
      {QStringLiteral(","), QStringLiteral("virgola")},
      {QStringLiteral("="), QStringLiteral("uguale")},
  };
  QStringList spoken;
  for (const QString& item : items) {
    QStringList characters;
    for (qsizetype k = 0; k < item.size();) {
      const qsizetype length = item[k] == QLatin1Char('<') ? 4 : 1;
      const QString c = item.mid(k, length);
      characters << (names.count(c) ? names.at(c) : c);
      k += length;
    }
    spoken << characters.join(QLatin1Char(' ')) + QLatin1Char('.');
  }
  return spoken.join(QLatin1Char(' '));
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

  // Head copy hides the copy box; Verifica then shows the sent text, has a
  // screen reader say it spelled, and stores nothing; the box comes back
  // when head copy is turned off.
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
    auto* announcer =
        w->findChild<ExercisePage*>()->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly);
    const QString said = QStringLiteral("Copia a mente: il testo trasmesso era questo. ");
    QCOMPARE(announcer->text(), said + spokenItems(writtenItems(w->sentText())));
    QVERIFY(!find<QPushButton>("verifica")->isEnabled());
    // A contact, with its prosigns and punctuation, is said by their names.
    find<QComboBox>("materiale")->setCurrentIndex(static_cast<int>(MaterialKind::Qso));
    QVERIFY2(startExercise(), qPrintable(status()));
    QVERIFY(w->sentText().find_first_of("\x10\x11\x13?") != std::string::npos);
    QTest::mouseClick(find<QPushButton>("verifica"), Qt::LeftButton);
    QCOMPARE(announcer->text(), said + spokenItems(writtenItems(w->sentText())));
    find<QCheckBox>("aMente")->setChecked(false);
    QVERIFY(copy->isVisible());
    w.reset();
    HistoryDatabase history(HistoryDatabase::fileIn(folder));
    QVERIFY(history.load().records.empty());
  }

  // A Koch lesson past the 36 goes on in the extended order: its groups
  // hold punctuation and prosigns, and a copy that writes them as the copy
  // check takes them (<AR> or "+", <KN> or "(") is a perfect copy.
  void anExtendedLessonsGroupsAreCheckedAsWritten() {
    const QString folder = home_.filePath(QStringLiteral("estesa"));
    open(folder);
    setUpLesson(45);
    find<QComboBox>("materiale")->setCurrentIndex(static_cast<int>(MaterialKind::Groups));
    find<QSpinBox>("gruppi")->setValue(20);
    QVERIFY2(startExercise(), qPrintable(status()));
    const QStringList items = writtenItems(w->sentText());
    QCOMPARE(items.size(), 20);
    const QRegularExpression group(QStringLiteral("^([A-Z0-9.,?/=]|<AR>|<SK>|<KN>|<BK>){5}$"));
    for (const QString& item : items) QVERIFY2(group.match(item).hasMatch(), qPrintable(item));
    QString copy = items.join(QLatin1Char(' '));
    QVERIFY2(copy.contains(QLatin1Char('<')), qPrintable(copy));
    copy.replace(QStringLiteral("<AR>"), QStringLiteral("+"));
    copy.replace(QStringLiteral("<KN>"), QStringLiteral("<kn>"));
    typeAndCheck(copy.toStdString());
    QCOMPARE(find<QLabel>("sintesi")->text(),
             QStringLiteral("100 su 100 caratteri giusti; nessun errore"));
    w.reset();
    HistoryDatabase history(HistoryDatabase::fileIn(folder));
    const HistoryLoad load = history.load();
    QCOMPARE(load.records.size(), std::size_t{1});
    QCOMPARE(load.records.front().counts.sent, 100);
    QCOMPARE(load.records.front().counts.correct, 100);
    QCOMPARE(load.records.front().settings.characters.kochLesson, 45);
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
