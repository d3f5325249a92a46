// The practice window worked as a learner works it: set up, start, type a
// copy with known mistakes, check; and what the history then holds.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <map>

#include "../practice/records.h"
#include "announcer.h"
#include "history_database.h"
#include "practice_window.h"
#include "progress_chart.h"
#include "recognition_page.h"
#include "signs.h"
#include "window_driver.h"

using namespace tikora;

namespace {

std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> groups;
  QString all = QString::fromStdString(text);
  for (const QString& g : all.split(QLatin1Char(' '), Qt::SkipEmptyParts))
    groups.push_back(g.toStdString());
  return groups;
}

}  // namespace

class PracticeWindowTest : public QObject, test::WindowDriver {
  Q_OBJECT

 private:
  QTemporaryDir home_;
  QString dataFolder_;
  QString databasePath_;

  void open(std::optional<std::uint64_t> seed = 11) { WindowDriver::open(dataFolder_, seed); }
  void startExercise() { QVERIFY2(WindowDriver::startExercise(), qPrintable(status())); }

 private slots:
  void initTestCase() {
    QVERIFY(home_.isValid());
    // The window's own settings go to a private folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath("config")));
  }
  void init() {
    dataFolder_ = home_.filePath(QString::fromLatin1(QTest::currentTestFunction()));
    QDir(dataFolder_).removeRecursively();
    QVERIFY(QDir().mkpath(dataFolder_));
    databasePath_ = HistoryDatabase::fileIn(dataFolder_);
  }
  void cleanup() { w.reset(); }

  // Three times the same character copied as another and one group missed:
  // the result as shown and the row the history keeps.
  void checksACopyAndStoresIt() {
    open();
    setUpLesson();
    QVERIFY(!find<QPushButton>("verifica")->isEnabled());
    startExercise();
    const std::string sent = w->sentText();
    std::vector<std::string> groups = split(sent);
    QCOMPARE(groups.size(), std::size_t{10});
    for (char c : sent) QVERIFY(c == ' ' || std::string_view("KMURE").find(c) != std::string::npos);

    // A group in the second half missed, whose characters come less than
    // three times in it, so that the substitutions in the first groups below
    // are the most frequent mistake and far from it.
    std::size_t missed = groups.size();
    for (std::size_t g = groups.size(); g-- > 6;) {
      bool few = true;
      for (char c : groups[g]) few &= std::count(groups[g].begin(), groups[g].end(), c) < 3;
      if (few) missed = g;
    }
    QVERIFY(missed < groups.size());
    const char wrong = groups[0][0];
    const char as = wrong == 'K' ? 'M' : 'K';
    int substituted = 0;
    std::string copy;
    for (std::size_t g = 0; g < groups.size(); ++g) {
      if (g == missed) continue;
      for (char& c : groups[g])
        if (c == wrong && substituted < 3 && g < 5) c = as, ++substituted;
      copy += groups[g] + (g % 4 == 3 ? "\n" : " ");
    }
    QCOMPARE(substituted, 3);
    typeAndCheck(copy);

    QCOMPARE(find<QLabel>("sintesi")->text(),
             QStringLiteral("42 su 50 caratteri giusti; %1 copiata come %2 3 volte")
                 .arg(QLatin1Char(wrong))
                 .arg(QLatin1Char(as)));
    // The sentence is what a screen reader says (the exercise page's announcer).
    QCOMPARE(find<QWidget>("risultato")->parentWidget()->findChild<Announcer*>()->text(),
             find<QLabel>("sintesi")->text());
    const QString details = find<QLabel>("dettagli")->text();
    QVERIFY2(details.contains(QStringLiteral("Gruppi perfetti:")), qPrintable(details));
    QVERIFY2(details.contains(QStringLiteral("Errori per terzo")), qPrintable(details));
    auto* alignment = find<QTextBrowser>("allineamento");
    QVERIFY(alignment->toPlainText().contains(QStringLiteral("-----")));
    QCOMPARE(alignment->toPlainText().count(QLatin1Char('*')), 3 + 1);  // the legend has one
    QVERIFY(alignment->toHtml().contains(QStringLiteral("#b00000")));
    QVERIFY(!find<QPushButton>("verifica")->isEnabled());
    QVERIFY(find<QLabel>("problemaCronologia")->text().isEmpty());

    HistoryDatabase check(databasePath_);
    const HistoryLoad load = check.load();
    QVERIFY(load.status.ok());
    QCOMPARE(load.records.size(), std::size_t{1});
    const PracticeRecord& r = load.records.front();
    QCOMPARE(r.counts, (PracticeCounts{50, 42, 3, 5, 0, 10, r.counts.perfectGroups}));
    QVERIFY(r.counts.perfectGroups <= 9);
    QCOMPARE(r.errorRate, 8.0 / 50.0);
    QCOMPARE(r.settings, (PracticeSettings{{CharacterSetKind::Koch, 5, {}}, 200, 150, 10, 700, 5}));
    std::int64_t sentCount = 0, errors = 0;
    for (const CharacterTally& t : r.characters) sentCount += t.sent, errors += t.errors;
    QCOMPARE(sentCount, 50);
    QCOMPARE(errors, 8);
    QVERIFY(!r.dateTimeUtc.empty());
  }

  // The same seed sends the same groups; the audio is not in the working
  // folder.
  void aFixedSeedSendsTheSameGroups() {
    open(5);
    setUpLesson();
    startExercise();
    const std::string first = w->sentText();
    open(5);
    setUpLesson();
    startExercise();
    QCOMPARE(w->sentText(), first);
    QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("drupo.wav"))));
    QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("esercizio.wav"))));
  }

  // A run without a temporary folder of its own (none could be made) keys
  // nothing: the exercise and the recognition drill say why, and nothing
  // is written in the working folder in its place.
  void withoutATemporaryFolderNothingIsKeyedElsewhere() {
    program = std::make_unique<PracticeProgramServices>(dataFolder_);
    const PracticeServices made = program->services();
    WindowDriver::open(PracticeServices{made.dataFolder, QString(), made.files, made.exerciseFiles,
                                        made.settings, made.openMidi});
    setUpLesson();
    QVERIFY(!WindowDriver::startExercise());
    const QString cannot = QString::fromStdString(statusLine({GenerateProblem::FileCreation}));
    QCOMPARE(status(), cannot);
    QVERIFY(!find<QPushButton>("verifica")->isEnabled());
    QTest::mouseClick(find<QPushButton>("via"), Qt::LeftButton);
    QCOMPARE(find<QLabel>("statoRiconoscimento")->text(), cannot);
    QCOMPARE(w->findChild<RecognitionPage*>()->drill(), nullptr);
    const QStringList written =
        QDir::current().entryList({QStringLiteral("*.wav"), QStringLiteral("*.lock")}, QDir::Files);
    QCOMPARE(written, QStringList());
  }

  // The effective speed stretches the silences: the exercise lasts as long
  // as its characters take at that speed.
  void playsAtTheEffectiveSpeed() {
    open();
    setUpLesson();
    startExercise();
    QFileInfo audio(w->audioPath());
    QVERIFY(audio.exists());
    QVERIFY(audio.absolutePath() != QDir::currentPath());
    const double seconds = static_cast<double>(audio.size() - 44) / 2 / 11025;
    const double expected = 60.0 * 50 / 150;  // 50 characters at 150 a minute
    QVERIFY2(std::abs(seconds - expected) <= 0.01 * expected, qPrintable(QString::number(seconds)));
  }

  // Adaptive groups draw a weak character more often, and still every
  // character of the lesson.
  void adaptiveGroupsFavourTheWeakCharacters() {
    {
      HistoryDatabase db(databasePath_);
      PracticeRecord weak = test::exercise(5, 50, 10);
      weak.characters = {{'K', 10, 10}, {'M', 10, 0}, {'U', 10, 0}, {'R', 10, 0}, {'E', 10, 0}};
      QVERIFY(db.save(weak).ok());
    }
    open();
    setUpLesson();
    find<QSpinBox>("gruppi")->setValue(100);
    find<QCheckBox>("adattivi")->setChecked(true);
    startExercise();
    std::map<char, int> counts;
    for (char c : w->sentText())
      if (c != ' ') ++counts[c];
    QCOMPARE(counts.size(), std::size_t{5});
    for (char c : std::string("MURE")) {
      QVERIFY2(counts['K'] > 2 * counts[c], qPrintable(QString::fromStdString(w->sentText())));
    }
    find<QCheckBox>("adattivi")->setChecked(false);
  }

  // A damaged history is reported in the window; the result stays shown and
  // is kept for a later save.
  void aDamagedHistoryKeepsTheResult() {
    QFile garbage(databasePath_);
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(4096, 'x'));
    garbage.close();
    open();
    setUpLesson();
    startExercise();
    typeAndCheck(w->sentText());
    QCOMPARE(find<QLabel>("sintesi")->text(),
             QStringLiteral("50 su 50 caratteri giusti; nessun errore"));
    QVERIFY(!find<QLabel>("problemaCronologia")->text().isEmpty());
    QCOMPARE(w->journal().heldCount(), std::size_t{1});
    QCOMPARE(w->journal().records().back().counts.correct, 50);
  }

  // The chart, the weakest characters and the lesson proposal from a known
  // history.
  void showsTheProgressOfAKnownHistory() {
    {
      HistoryDatabase db(databasePath_);
      PracticeRecord slow = test::exercise(4, 50, 10);
      slow.settings.effectiveCpm = 40;
      slow.characters = {{'K', 20, 8}, {'M', 30, 2}};
      QVERIFY(db.save(slow).ok());
      QVERIFY(db.save(test::exercise(5, 50, 4)).ok());
      QVERIFY(db.save(test::exercise(5, 100, 5)).ok());
    }
    open();
    find<QComboBox>("caratteri")->setCurrentIndex(0);
    w->close();
    open();
    find<QComboBox>("caratteri")->setCurrentIndex(0);

    auto* chart = find<ProgressChart>("grafico");
    QCOMPARE(chart->errorLine()->points(), (QList<QPointF>{{1, 20}, {2, 8}, {3, 5}}));
    QCOMPARE(chart->speedLine()->points(), (QList<QPointF>{{1, 40}, {2, 60}, {3, 60}}));

    auto* weakest = find<QTableWidget>("deboli");
    QCOMPARE(weakest->rowCount(), 2);
    QCOMPARE(weakest->item(0, 0)->text(), QStringLiteral("K"));
    QCOMPARE(weakest->item(0, 2)->text(), QStringLiteral("8 su 20"));
    QCOMPARE(weakest->item(1, 0)->text(), QStringLiteral("M"));
  }

  void proposesTheNextLesson() {
    {
      HistoryDatabase db(databasePath_);
      QVERIFY(db.save(test::exercise(5, 50, 5)).ok());
      QVERIFY(db.save(test::exercise(5, 100, 10)).ok());
    }
    open();
    find<QSpinBox>("lezione")->setValue(5);
    w.reset();
    open();
    auto* take = find<QPushButton>("passa");
    QVERIFY(!take->isHidden());
    QCOMPARE(take->text(), QStringLiteral("&Passa alla lezione 6"));
    QTest::mouseClick(take, Qt::LeftButton);
    QCOMPARE(find<QComboBox>("caratteri")->currentIndex(),
             static_cast<int>(CharacterSetKind::Koch));
    QCOMPARE(find<QSpinBox>("lezione")->value(), 6);
  }

  // Adaptive groups are off until the learner turns them on, and the choice
  // is remembered with the other settings.
  void remembersTheSettings() {
    open();
    QVERIFY(!find<QCheckBox>("adattivi")->isChecked());
    find<QCheckBox>("adattivi")->setChecked(true);
    find<QSpinBox>("frequenza")->setValue(650);
    w.reset();
    open();
    QVERIFY(find<QCheckBox>("adattivi")->isChecked());
    QCOMPARE(find<QSpinBox>("frequenza")->value(), 650);
    find<QCheckBox>("adattivi")->setChecked(false);
  }

  void exportsTheHistoryAsCsv() {
    {
      HistoryDatabase db(databasePath_);
      QVERIFY(db.save(test::exercise(3, 25, 1)).ok());
    }
    open();
    const QString path = home_.filePath(QStringLiteral("storia.csv"));
    QCOMPARE(w->exportCsv(path), QString());
    QFile csv(path);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    QCOMPARE(lines.size(), 3);  // header, one exercise, nothing after the last line end
    QVERIFY(lines[1].contains("Koch 3"));
  }

  // A set of one's own with punctuation and prosigns: a character without a
  // code is named and nothing is keyed; a good set keys only its characters,
  // the recognition drill draws from it, and a prosign copied wrong is
  // tallied as itself, stored, and shown written out among the weakest.
  void aSetOfOnesOwnKeysItsSignsAndTalliesTheProsigns() {
    open();
    setUpLesson();
    find<QComboBox>("caratteri")->setCurrentIndex(static_cast<int>(CharacterSetKind::Custom));
    auto* chosen = find<QLineEdit>("scelti");
    const std::pair<const char*, const char*> refused[] = {
        {"K M %", "«%» non ha un codice Morse"},
        {"KM<XY>", "«<» non ha un codice Morse"},
        {"<sk> <SK>", "almeno due caratteri"},
    };
    for (const auto& [typed, said] : refused) {
      chosen->setText(QString::fromUtf8(typed));
      QVERIFY2(!WindowDriver::startExercise(), qPrintable(status()));
      QVERIFY2(status().contains(QString::fromUtf8(said)), qPrintable(status()));
    }

    chosen->setText(QStringLiteral(".,?/= <ar><Sk>"));
    startExercise();
    const std::string set = ".,?/=\x10\x11";
    const std::string sent = w->sentText();
    const std::string written = writtenSigns(sent);
    for (char c : set) QVERIFY2(sent.find(c) != std::string::npos, written.c_str());
    for (char c : sent) QVERIFY2(c == ' ' || set.find(c) != std::string::npos, written.c_str());

    // <SK> and "/" copied as E, <AR> typed as its twin "+".
    std::string copy;
    for (char c : sent)
      copy += c == '\x11' || c == '/' ? std::string("E")
              : c == '\x10'           ? std::string("+")
                                      : writtenSigns(std::string(1, c));
    typeAndCheck(copy);
    const auto times = [&sent](char c) { return std::count(sent.begin(), sent.end(), c); };
    HistoryDatabase check(databasePath_);
    const HistoryLoad load = check.load();
    QVERIFY(load.status.ok());
    QCOMPARE(load.records.size(), std::size_t{1});
    const PracticeRecord& r = load.records.front();
    QCOMPARE(r.settings.characters.custom, std::string(".,?/=<AR><SK>"));
    std::map<char, CharacterTally> tallies;
    for (const CharacterTally& t : r.characters) tallies[t.character] = t;
    QCOMPARE(tallies.size(), set.size());
    for (char c : set) {
      const bool wrong = c == '\x11' || c == '/';
      QCOMPARE(tallies[c], (CharacterTally{c, times(c), wrong ? times(c) : 0}));
    }

    auto* weakest = find<QTableWidget>("deboli");
    QCOMPARE(weakest->rowCount(), 2);
    QStringList shown{weakest->item(0, 0)->text(), weakest->item(1, 0)->text()};
    shown.sort();
    QCOMPARE(shown, (QStringList{QStringLiteral("/"), QStringLiteral("<SK>")}));

    // The drill draws from the set, and from the weakest: <SK> among them.
    auto* drill = w->findChild<RecognitionPage*>();
    QTest::mouseClick(find<QPushButton>("via"), Qt::LeftButton);
    QVERIFY(drill->drill() != nullptr);
    QCOMPARE(drill->drill()->characters(), set);
    find<QComboBox>("origine")->setCurrentIndex(1);
    QTest::mouseClick(find<QPushButton>("via"), Qt::LeftButton);
    std::string weak = drill->drill()->characters();
    std::sort(weak.begin(), weak.end());
    QCOMPARE(weak, std::string("\x11/"));
    find<QComboBox>("origine")->setCurrentIndex(0);
    find<QComboBox>("caratteri")->setCurrentIndex(static_cast<int>(CharacterSetKind::Koch));
  }
};

QTEST_MAIN(PracticeWindowTest)
#include "practice_window_test.moc"
