// The recognition drill worked from the window with key events carrying
// their own timestamps, on a clock the test sets, and no sound server: the
// time counted runs from the end of the keyed character to the key press,
// whenever the event is delivered.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <vector>

#include "../practice/records.h"
#include "../practice/sql_probe.h"
#include "history_database.h"
#include "recognition_page.h"
#include "window_driver.h"

using namespace tikora;

class RecognitionTest : public QObject, test::WindowDriver {
  Q_OBJECT

 private:
  QTemporaryDir home_;

 private slots:
  void initTestCase() {
    QVERIFY(home_.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath("config")));
  }

  void timesEachAnswerFromTheCharacterEndByTheEventTimestamp() {
    const QString folder = home_.filePath(QStringLiteral("riconoscimento"));
    open(folder);
    setUpLesson(5);  // K M U R E, at 200 characters a minute: a unit is 26.25 ms
    auto* page = w->findChild<RecognitionPage*>();
    QVERIFY(page != nullptr);
    qint64 now = 1000;
    page->setClock([&now] { return now; });
    // The units of each character, dots, dashes and the gaps inside.
    const std::map<char, int> units = {{'K', 9}, {'M', 7}, {'U', 7}, {'R', 7}, {'E', 1}};
    constexpr qint64 kEventClock = 500000;  // the window system's clock is elsewhere

    QTest::mouseClick(find<QPushButton>("via"), Qt::LeftButton);
    QVERIFY(page->drill() != nullptr);
    std::vector<double> expected;
    std::vector<char> sent;
    std::string trouble;
    std::vector<std::pair<char, QString>> wrongTyped;  // each wrong character, what was typed
    QStringList slowOnes;
    for (int k = 0; k < RecognitionPage::kLength; ++k) {
      const char c = page->drill()->current();
      QVERIFY2(units.count(c), &c);
      const qint64 end = now + std::llround(units.at(c) * 26.25);
      QVERIFY2(std::abs(page->characterEnd() - end) <= 1, qPrintable(QStringLiteral("%1 %2 %3 %4")
                                                                         .arg(page->characterEnd())
                                                                         .arg(end)
                                                                         .arg(k)
                                                                         .arg(QLatin1Char(c))));
      // Every fifth answer slow, every seventh wrong; the first is delivered
      // at once, the others late by up to 400 ms.
      const bool slow = k % 5 == 4;
      const bool wrong = k % 7 == 6;
      const qint64 reaction = slow ? 1200 : 300 + 10 * (k % 3);
      const qint64 delay = k == 0 ? 0 : 40 * (k % 11);
      const char typed = wrong ? (c == 'E' ? 'T' : 'E') : c;
      if ((slow || wrong) && trouble.find(c) == std::string::npos) trouble += c;
      if (slow && !wrong && !slowOnes.contains(QString(QLatin1Char(c))))
        slowOnes << QString(QLatin1Char(c));
      if (wrong) {
        auto it = std::find_if(wrongTyped.begin(), wrongTyped.end(),
                               [c](const auto& w) { return w.first == c; });
        if (it == wrongTyped.end()) it = wrongTyped.insert(wrongTyped.end(), {c, QString()});
        if (!it->second.contains(QLatin1Char(typed))) it->second += QLatin1Char(typed);
      }
      now = end + reaction + delay;
      QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (typed - 'A'), Qt::NoModifier,
                      QString(QLatin1Char(typed)).toLower());
      press.setTimestamp(static_cast<quint64>(kEventClock + end + reaction));
      QApplication::sendEvent(page->answerArea(), &press);
      QCOMPARE(page->drill()->answers().size(), static_cast<std::size_t>(k + 1));
      expected.push_back(static_cast<double>(reaction));
      sent.push_back(c);
    }
    QVERIFY(page->drill()->finished());
    const auto& answers = page->drill()->answers();
    QCOMPARE(answers.size(), expected.size());
    for (std::size_t k = 0; k < answers.size(); ++k) {
      QCOMPARE(answers[k].sent, sent[k]);
      QVERIFY2(std::abs(answers[k].ms - expected[k]) <= 1,
               qPrintable(
                   QStringLiteral("%1: %2 ms, not %3").arg(k).arg(answers[k].ms).arg(expected[k])));
    }
    const QString result = find<QLabel>("esitoRiconoscimento")->text();
    QVERIFY2(result.startsWith(QStringLiteral("18 giusti su 20")), qPrintable(result));
    // Each wrong character with what was typed for it, then the slow ones.
    QStringList wrongOnes;
    for (const auto& [c, typed] : wrongTyped) {
      wrongOnes
          << QLatin1Char(c) + QStringLiteral(" scritto come ") +
                 QStringList(typed.split(QString(), Qt::SkipEmptyParts)).join(QStringLiteral(", "));
    }
    QVERIFY(!wrongOnes.isEmpty() && !slowOnes.isEmpty());
    QVERIFY2(result.endsWith(QStringLiteral(" Sbagliati: ") + wrongOnes.join(QStringLiteral("; ")) +
                             QStringLiteral(". Lenti: ") + slowOnes.join(QStringLiteral(", ")) +
                             QLatin1Char('.')),
             qPrintable(result));

    w.reset();
    test::SqlProbe probe(HistoryDatabase::fileIn(folder));
    QCOMPARE(probe.value(QStringLiteral("SELECT trouble FROM recognition_sessions")).toString(),
             QString::fromStdString(trouble));
    QCOMPARE(probe.value(QStringLiteral("SELECT count(*) FROM recognition_answers")).toInt(), 20);
    QCOMPARE(probe.value(QStringLiteral("SELECT ms FROM recognition_answers WHERE position = 4"))
                 .toDouble(),
             1200.0);
    QCOMPARE(probe.value(QStringLiteral("SELECT characters FROM recognition_sessions")).toString(),
             QStringLiteral("KMURE"));
  }

  // A lesson of the extended order drills its punctuation and prosigns too;
  // each is answered in a form the copy check takes (Shift held where a
  // keyboard needs it), a prosign typed out timed from its first key, and
  // the history keeps them as written.
  void drillsTheExtendedLessonsSignsInTheFormsTheCopyTakes() {
    const QString folder = home_.filePath(QStringLiteral("segni"));
    open(folder, 5);
    setUpLesson(45);
    auto* page = w->findChild<RecognitionPage*>();
    qint64 now = 1000;
    page->setClock([&now] { return now; });
    // Written out here: each sign's keyed byte, how it is written, and the
    // forms typed for it in turn.
    struct Sign {
      char keyed;
      const char* written;
      std::vector<std::string> forms;
    };
    const Sign signs[] = {
        {'.', ".", {"."}},          {',', ",", {","}},
        {'?', "?", {"?"}},          {'/', "/", {"/"}},
        {'=', "=", {"=", "<bt>"}},  {'\x10', "<AR>", {"+", "<ar>", "<AR>"}},
        {'\x11', "<SK>", {"<sk>"}}, {'\x13', "<KN>", {"(", "<KN>"}},
        {'\x14', "<BK>", {"<Bk>"}},
    };
    QTest::mouseClick(find<QPushButton>("via"), Qt::LeftButton);
    QVERIFY(page->drill() != nullptr);
    QCOMPARE(QString::fromStdString(page->drill()->characters()),
             QStringLiteral("KMURESNAPTLWIJZFOYVG5Q92H38B47C1D60X") +
                 QString::fromLatin1(".,?/=\x10\x11\x13\x14"));
    constexpr qint64 kEventClock = 700000;
    QStringList written;
    int signCount = 0;
    std::map<char, int> turn;
    for (int k = 0; k < RecognitionPage::kLength; ++k) {
      const char c = page->drill()->current();
      const auto sign = std::find_if(std::begin(signs), std::end(signs),
                                     [c](const Sign& s) { return s.keyed == c; });
      std::string keys(1, static_cast<char>(std::tolower(c)));
      if (sign != std::end(signs)) {
        keys = sign->forms[static_cast<std::size_t>(turn[c]++) % sign->forms.size()];
        written << QString::fromLatin1(sign->written);
        ++signCount;
      } else {
        written << QString(QLatin1Char(c));
      }
      const qint64 end = page->characterEnd();
      const qint64 reaction = 400 + 20 * k;
      for (std::size_t n = 0; n < keys.size(); ++n) {
        const char key = keys[n];
        const bool punctuation = !std::isalnum(static_cast<unsigned char>(key));
        now = end + reaction + 90 * static_cast<qint64>(n);
        QKeyEvent press(QEvent::KeyPress, std::toupper(key),
                        punctuation ? Qt::ShiftModifier : Qt::NoModifier,
                        QString(QLatin1Char(key)));
        press.setTimestamp(static_cast<quint64>(kEventClock + now));
        QApplication::sendEvent(page->answerArea(), &press);
        QCOMPARE(page->drill()->answers().size(),
                 static_cast<std::size_t>(n + 1 == keys.size() ? k + 1 : k));
      }
      const RecognitionAnswer& a = page->drill()->answers().back();
      QVERIFY2(a.right(), keys.c_str());
      QVERIFY2(std::abs(a.ms - static_cast<double>(reaction)) <= 1,
               qPrintable(QStringLiteral("%1: %2 ms").arg(k).arg(a.ms)));
    }
    QVERIFY2(signCount >= 3, qPrintable(written.join(QLatin1Char(' '))));
    const QString result = find<QLabel>("esitoRiconoscimento")->text();
    QVERIFY2(result.startsWith(QStringLiteral("20 giusti su 20")), qPrintable(result));

    w.reset();
    test::SqlProbe probe(HistoryDatabase::fileIn(folder));
    QCOMPARE(probe.value(QStringLiteral("SELECT characters FROM recognition_sessions")).toString(),
             QStringLiteral("KMURESNAPTLWIJZFOYVG5Q92H38B47C1D60X.,?/=<AR><SK><KN><BK>"));
    QCOMPARE(probe
                 .value(QStringLiteral("SELECT group_concat(sent, ' ') FROM (SELECT sent FROM "
                                       "recognition_answers ORDER BY position)"))
                 .toString(),
             written.join(QLatin1Char(' ')));
  }

  // The summary as shown and as said, in Italian and in English: each wrong
  // character with what was typed for it, then each slow one (over 1.5
  // times the median of the right answers); punctuation by its name, a
  // prosign written on screen and said by its letters.
  void theSummaryNamesTheWrongAndTheSlowCharacters() {
    const std::vector<RecognitionAnswer> answers = {
        {'K', 'K', 300},    {'M', 'E', 300}, {'.', ',', 300}, {'R', 'R', 1500},    {'M', 'T', 320},
        {'\x10', 'K', 300}, {'U', 'U', 300}, {'M', 'E', 310}, {'\x10', '+', 1200}, {'E', 'E', 300}};
    RecognitionSummary summary = recognitionSummary(answers, "it");
    QCOMPARE(summary.shown,
             QStringLiteral("5 giusti su 10, in media 513 ms dopo la fine del carattere. "
                            "Sbagliati: M scritto come E, T; punto scritto come virgola; <AR> "
                            "scritto come K. Lenti: R, <AR>."));
    QCOMPARE(summary.said,
             QStringLiteral("5 giusti su 10, in media 513 ms dopo la fine del carattere. "
                            "Sbagliati: M scritto come E, T; punto scritto come virgola; segno A "
                            "R scritto come K. Lenti: R, segno A R."));
    QTranslator english;
    QVERIFY(english.load(QStringLiteral("tikora_en"), QStringLiteral(":/i18n")));
    QCoreApplication::installTranslator(&english);
    summary = recognitionSummary(answers, "en");
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(summary.shown,
             QStringLiteral("5 right of 10, on average 513 ms after the character ended. Wrong: M "
                            "typed as E, T; full stop typed as comma; <AR> typed as K. Slow: R, "
                            "<AR>."));
    QCOMPARE(summary.said,
             QStringLiteral("5 right of 10, on average 513 ms after the character ended. Wrong: M "
                            "typed as E, T; full stop typed as comma; prosign A R typed as K. "
                            "Slow: R, prosign A R."));
  }

  // The weakest characters are those with recent errors, highest rate
  // first; with fewer than two the lesson's characters are used.
  void drawsTheWeakestCharactersWhenAsked() {
    struct {
      const char* name;
      std::vector<CharacterTally> tallies;
      std::string characters;
    } const cases[] = {
        {"deboli", {{'Q', 10, 5}, {'X', 10, 2}, {'K', 10, 0}, {'7', 10, 8}}, "7QX"},
        {"pochi", {{'Q', 10, 5}, {'K', 10, 0}}, "KMURE"},
    };
    for (const auto& c : cases) {
      const QString folder = home_.filePath(QString::fromLatin1(c.name));
      QVERIFY(QDir().mkpath(folder));
      {
        HistoryDatabase history(HistoryDatabase::fileIn(folder));
        QVERIFY(history.save(test::exerciseOf(c.tallies)).ok());
      }
      open(folder);
      setUpLesson(5);
      find<QComboBox>("origine")->setCurrentIndex(1);
      QTest::mouseClick(find<QPushButton>("via"), Qt::LeftButton);
      auto* page = w->findChild<RecognitionPage*>();
      QVERIFY(page->drill() != nullptr);
      QCOMPARE(page->drill()->characters(), c.characters);
      QVERIFY(c.characters.find(page->drill()->current()) != std::string::npos);
      w.reset();
    }
  }
};

QTEST_MAIN(RecognitionTest)
#include "recognition_test.moc"
