// "Esporta per l'ascolto…" and "Verifica da file…" worked as a learner works
// them: the dialogs answered, the files in the folder read back, a failed
// export leaving nothing, the dialog keeping its values across a refusal and
// a restart, and a copy checked against a key stored with the
// key's settings and date.
#include <sndfile.h>

#include <tuple>

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <set>

#include "answer_key.h"
#include "copy_text.h"
#include "history_database.h"
#include "key_check_dialog.h"
#include "listening_dialog.h"
#include "practice_window.h"
#include "settings_row.h"
#include "window_driver.h"

using namespace tikora;

namespace {

// Runs `work` on the next modal dialog of type T once it is open.
template <typename T>
void onNextDialog(std::function<void(T*)> work, int tries = 500) {
  QTimer::singleShot(10, [work, tries] {
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      if (tries > 0) onNextDialog<T>(work, tries - 1);
      return;
    }
    work(dialog);
  });
}

QStringList filesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

std::string readAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

// Frames and rate of a sound file as libsndfile reads it; 0 frames when it
// cannot.
// Also the title the file's tags give, as a player shows it.
std::tuple<sf_count_t, int, QString> soundOf(const QString& path) {
  SF_INFO info{};
  SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
  if (!file) return {0, 0, {}};
  std::vector<short> samples(static_cast<std::size_t>(info.frames));
  const sf_count_t read = sf_readf_short(file, samples.data(), info.frames);
  const char* title = sf_get_string(file, SF_STR_TITLE);
  // An MP3's ID3 text is in the ISO 8859-1 that it declares.
  const QString shown =
      path.endsWith(QLatin1String(".mp3")) ? QString::fromLatin1(title) : QString::fromUtf8(title);
  sf_close(file);
  const bool sounds = std::any_of(samples.begin(), samples.end(), [](short s) { return s != 0; });
  return {sounds && info.channels == 1 ? read : 0, info.samplerate, shown};
}

}  // namespace

class PracticeListeningTest : public QObject, test::WindowDriver {
  Q_OBJECT

 private:
  QTemporaryDir home_;
  QString dataFolder_;
  QString stem_;
  QString warning_;  // the text of the last warning answered

  void open() { WindowDriver::open(dataFolder_, 11); }

  // Exports `count` exercises into `folder` through the window; whether it
  // was done and the message, answering a warning when one comes.
  std::pair<bool, QString> exportTo(const QString& folder, std::optional<ExportFormat> format,
                                    const char* extension, int count) {
    ListeningChoice choice;
    choice.count = count;
    choice.folder = folder;
    choice.format = format;
    choice.extension = QString::fromLatin1(extension);
    QSignalSpy finished(w.get(), &PracticeWindow::listeningExportFinished);
    QString& warning = warning_;
    warning.clear();
    test::answerNextDialog(test::standard(QMessageBox::Ok), &warning);
    w->startListeningExport(choice);
    if (finished.isEmpty() && !finished.wait(120000)) return {false, QStringLiteral("no end")};
    const bool done = finished.front()[0].toBool();
    const QString message = finished.front()[1].toString();
    // A failure is also said in a warning; a cancelled export is not.
    const bool cancelled = message.contains(QStringLiteral("annullata"));
    if (!done && warning != (cancelled ? QString() : message))
      return {false, QStringLiteral("warning: ") + warning};
    return {done, message};
  }

 private slots:
  void initTestCase() {
    QVERIFY(home_.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath("config")));
    stem_ = QStringLiteral("tikora-") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
  }
  void init() {
    QFile::remove(home_.filePath("config/tikora/tikora-allenamento.conf"));
    dataFolder_ = home_.filePath(QString::fromLatin1(QTest::currentTestFunction()));
    QDir(dataFolder_).removeRecursively();
    QVERIFY(QDir().mkpath(dataFolder_));
  }
  void cleanup() { w.reset(); }

  void exportsExercisesWithTheirKeys_data() {
    QTest::addColumn<int>("format");  // in the dialog's list
    QTest::addColumn<QString>("extension");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("speech");  // in the dialog's list: none, after each group, at the end
    QTest::addColumn<QString>("spoken");  // as the key tells it
    QTest::addColumn<int>("band");        // in the window's list: none, good, medium, hard
    QTest::newRow("WAV") << 4 << "wav" << 11025 << 0 << "" << 0;
    QTest::newRow("FLAC") << 3 << "flac" << 11025 << 0 << "" << 0;
    QTest::newRow("Opus") << 2 << "opus" << 24000 << 0 << "" << 0;
    QTest::newRow("FLAC, medium band") << 3 << "flac" << 11025 << 0 << "" << 2;
    // An MP3 at the rates every player takes: twice the window's 11025 Hz.
    QTest::newRow("MP3 spoken") << 0 << "mp3" << 22050 << 1 << "(it) dopo ogni gruppo" << 0;
  }
  // Three exercises of the window's settings through the dialog: each sound
  // reads back, and each key tells the settings and the date and holds
  // groups of the lesson, the three different.
  void exportsExercisesWithTheirKeys() {
    QFETCH(int, format);
    QFETCH(QString, extension);
    QFETCH(int, rate);
    QFETCH(int, speech);
    QFETCH(QString, spoken);
    QFETCH(int, band);
    const QString folder =
        home_.filePath(QStringLiteral("ascolto-") + QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder));
    open();
    setUpLesson();
    find<QComboBox>("condizioni")->setCurrentIndex(band);
    QSignalSpy finished(w.get(), &PracticeWindow::listeningExportFinished);
    onNextDialog<ListeningDialog>([&](ListeningDialog* d) {
      QCOMPARE(d->findChild<QSpinBox*>("quantiEsercizi")->value(), 7);
      QCOMPARE(d->findChild<QComboBox*>("formato")->currentText(), QStringLiteral("MP3"));
      d->findChild<QSpinBox*>("quantiEsercizi")->setValue(3);
      d->findChild<QLineEdit*>("cartellaAscolto")->setText(folder);
      d->findChild<QComboBox*>("formato")->setCurrentIndex(format);
      d->findChild<QComboBox*>("risposte")->setCurrentIndex(speech);
      QTest::mouseClick(d->findChild<QPushButton*>("esportaOra"), Qt::LeftButton);
    });
    w->findChild<QAction*>("esportaAscolto")->trigger();
    QVERIFY(!finished.isEmpty() || finished.wait(120000));
    QVERIFY2(finished.front()[0].toBool(), qPrintable(finished.front()[1].toString()));

    QStringList expected;
    for (int k = 1; k <= 3; ++k) {
      const QString name = stem_ + QStringLiteral("-0%1").arg(k);
      expected << name + QStringLiteral(".chiave.txt") << name + QLatin1Char('.') + extension;
    }
    QCOMPARE(filesIn(folder), expected);
    std::set<std::string> groups;
    for (int k = 1; k <= 3; ++k) {
      const QString name = folder + QLatin1Char('/') + stem_ + QStringLiteral("-0%1").arg(k);
      const auto [frames, soundRate, title] = soundOf(name + QLatin1Char('.') + extension);
      QVERIFY(frames > rate);  // ten groups last seconds
      QCOMPARE(soundRate, rate);
      const std::string key = readAll(name + QStringLiteral(".chiave.txt"));
      // Each file's title of its own: its day and number, its lesson; the
      // same in the tags (WAV files have none) and atop the key.
      const QString ownTitle = QStringLiteral(
                                   "Tikora %1 n. %2: lezione 5, 10 gruppi a 200 "
                                   "caratteri al minuto")
                                   .arg(stem_.mid(7))
                                   .arg(k) +
                               (band ? QStringLiteral(", banda media") : QString());
      if (extension != QLatin1String("wav")) QCOMPARE(title, ownTitle);
      QVERIFY2(QString::fromStdString(key).startsWith(QStringLiteral("# ") + ownTitle +
                                                      QStringLiteral(": chiave di ")),
               key.c_str());
      const AnswerKeyReading head = readAnswerKeyHeader(key);
      QCOMPARE(QString::fromStdString(head.problem), QString());
      QCOMPARE(head.facts.cpm, std::optional<double>(200));
      QCOMPARE(head.facts.effectiveCpm, std::optional<double>(150));
      QCOMPARE(head.facts.groups, std::optional<double>(10));
      QCOMPARE(head.facts.kochLesson, std::optional<int>(5));
      QVERIFY(head.facts.dateTimeUtc.has_value());
      QCOMPARE(QString::fromStdString(head.facts.speech.value_or("")), spoken);
      // The window's conditions, told in the key as the history keeps them.
      QCOMPARE(head.facts.conditions.any(), band != 0);
      if (band != 0) {
        BandConditions told = head.facts.conditions;
        told.seed = 0;
        QCOMPARE(told, w->findChild<SettingsRow*>()->settings().conditions.band);
      }
      const CopyText sent = readSentText(key);
      QCOMPARE(sent.groups(), 10);
      for (char32_t c : sent.symbols)
        QVERIFY(std::u32string_view(U"KMURE").find(c) != std::u32string_view::npos);
      groups.insert(key.substr(key.rfind("COPIA\n")));
    }
    QCOMPARE(groups.size(), std::size_t{3});
  }

  // A full disk and a folder that cannot be written: the learner is told
  // which, and no file of the export, whole or in part, is left.
  void aFailedExportLeavesNothing_data() {
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("said");
    QTest::newRow("full") << "TIKORA_SMALL_FOLDER"
                          << "è pieno";
    QTest::newRow("read-only") << "TIKORA_READONLY_FOLDER"
                               << "non si può scrivere";
  }
  void aFailedExportLeavesNothing() {
    QFETCH(QString, variable);
    QFETCH(QString, said);
    const QString folder = qEnvironmentVariable(qPrintable(variable));
    if (folder.isEmpty()) QSKIP("no folder of a mount namespace of its own here");
    open();
    setUpLesson();
    // Some of the exercises fit the small folder, the last do not.
    const auto [done, message] = exportTo(folder, std::nullopt, "wav", 4);
    QVERIFY(!done);
    QVERIFY2(message.contains(said), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("Nessun file")), qPrintable(message));
    QCOMPARE(filesIn(folder), QStringList());
    QCOMPARE(find<QLabel>("stato")->text(), message);
  }

  // Annulla in the progress dialog, with some exercises written: none of
  // them is left.
  void aCancelledExportLeavesNothing() {
    const QString folder = home_.filePath(QStringLiteral("annullata"));
    QVERIFY(QDir().mkpath(folder));
    open();
    setUpLesson();
    QTimer watch;
    bool cancelled = false;
    connect(&watch, &QTimer::timeout, [&] {
      auto* progress = w->findChild<QProgressDialog*>("avanzamentoEsportazione");
      if (!cancelled && progress && progress->value() >= 1) {
        cancelled = true;
        QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
      }
    });
    watch.start(0);
    const auto [done, message] = exportTo(folder, ExportFormat::Flac, "flac", 3);
    QVERIFY(cancelled);
    QVERIFY(!done);
    QVERIFY2(message.contains(QStringLiteral("annullata")), qPrintable(message));
    QCOMPARE(filesIn(folder), QStringList());
  }

  void aMissingFolderIsSaid() {
    open();
    const auto [done, message] = exportTo(home_.filePath("nessuna"), ExportFormat::Mp3, "mp3", 1);
    QVERIFY(!done);
    QVERIFY2(message.contains(QStringLiteral("non c'è")), qPrintable(message));
  }

  // The first folder offered is one that exists: the music folder when
  // there is one, else the home folder.
  void theFirstFolderExists() {
    const QString home = home_.filePath(QStringLiteral("casa"));
    const QByteArray oldHome = qgetenv("HOME");
    QVERIFY(QDir().mkpath(home));
    qputenv("HOME", QFile::encodeName(home));
    open();
    QString offered[2];
    for (QString& folder : offered) {
      onNextDialog<ListeningDialog>([&](ListeningDialog* d) {
        folder = d->findChild<QLineEdit*>("cartellaAscolto")->text();
        d->reject();
      });
      w->findChild<QAction*>("esportaAscolto")->trigger();
      QVERIFY(QDir().mkpath(home + QStringLiteral("/Music")));
    }
    qputenv("HOME", oldHome);
    QCOMPARE(offered[0], home);
    QCOMPARE(offered[1], home + QStringLiteral("/Music"));
  }

  // Refused for a folder that does not exist: the dialog stays open with the
  // reason beside the field and what the learner entered; once the folder is
  // made, the exercises with spoken answers under band conditions are
  // written, and the next run offers the same values again.
  void theDialogKeepsItsValuesAcrossARefusalAndARestart() {
    const QString folder = home_.filePath(QStringLiteral("da-creare"));
    open();
    setUpLesson();
    find<QComboBox>("condizioni")->setCurrentIndex(2);
    const auto values = [](ListeningDialog* d) {
      return QStringList{QString::number(d->findChild<QSpinBox*>("quantiEsercizi")->value()),
                         d->findChild<QLineEdit*>("cartellaAscolto")->text(),
                         d->findChild<QComboBox*>("formato")->currentText(),
                         d->findChild<QComboBox*>("risposte")->currentText(),
                         d->findChild<QComboBox*>("voce")->currentText()};
    };
    const auto reason = [](ListeningDialog* d, const char* name) {
      auto* label = d->findChild<QLabel*>(QString::fromLatin1(name));
      return label->isVisible() ? label->text() : QString();
    };
    QStringList entered;
    QStringList refusals;
    onNextDialog<ListeningDialog>([&](ListeningDialog* d) {
      d->findChild<QSpinBox*>("quantiEsercizi")->setValue(2);
      d->findChild<QLineEdit*>("cartellaAscolto")->setText(folder);
      d->findChild<QComboBox*>("formato")->setCurrentIndex(3);
      d->findChild<QComboBox*>("risposte")->setCurrentIndex(2);
      d->findChild<QComboBox*>("voce")->setCurrentIndex(1);
      entered = values(d);
      QSignalSpy finished(w.get(), &PracticeWindow::listeningExportFinished);
      QTest::mouseClick(d->findChild<QPushButton*>("esportaOra"), Qt::LeftButton);
      refusals << reason(d, "motivoCartella") << reason(d, "motivoRisposte");
      // The folder made on the learner's word, and the export asked again.
      QTest::mouseClick(d->findChild<QPushButton*>("creaCartella"), Qt::LeftButton);
      QTest::mouseClick(d->findChild<QPushButton*>("esportaOra"), Qt::LeftButton);
      if (finished.size() < 2) finished.wait(60000);
      refusals << reason(d, "motivoCartella") << reason(d, "motivoRisposte");
      refusals << QString::number(d->isVisible()) << values(d).join(QLatin1Char('|'));
      if (d->isVisible()) d->reject();
    });
    w->findChild<QAction*>("esportaAscolto")->trigger();
    QCOMPARE(refusals.size(), 6);
    QVERIFY2(refusals[0].contains(QStringLiteral("non c'è")), qPrintable(refusals[0]));
    QCOMPARE(refusals[1], QString());
    QCOMPARE(refusals[2], QString());
    QCOMPARE(refusals[3], QString());
    QCOMPARE(refusals[4], QStringLiteral("0"));
    QCOMPARE(refusals[5], entered.join(QLatin1Char('|')));
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(filesIn(folder).size(), 4);

    w.reset();
    open();
    QStringList offered;
    onNextDialog<ListeningDialog>([&](ListeningDialog* d) {
      offered = values(d);
      d->reject();
    });
    w->findChild<QAction*>("esportaAscolto")->trigger();
    QCOMPARE(offered, entered);
  }

  // A full disk met by the dialog's export: the dialog stays open with the
  // reason beside the folder (which exists: nothing offers to make it), and
  // no file of the export is left.
  void aFullDiskIsSaidBesideTheFolder() {
    const QString folder = qEnvironmentVariable("TIKORA_SMALL_FOLDER");
    if (folder.isEmpty()) QSKIP("no folder of a mount namespace of its own here");
    open();
    setUpLesson();
    QString refusal;
    bool stayed = false;
    bool makeOffered = true;
    onNextDialog<ListeningDialog>([&](ListeningDialog* d) {
      d->findChild<QSpinBox*>("quantiEsercizi")->setValue(4);
      d->findChild<QLineEdit*>("cartellaAscolto")->setText(folder);
      d->findChild<QComboBox*>("formato")->setCurrentIndex(4);  // WAV
      QSignalSpy finished(w.get(), &PracticeWindow::listeningExportFinished);
      QTest::mouseClick(d->findChild<QPushButton*>("esportaOra"), Qt::LeftButton);
      if (finished.isEmpty()) finished.wait(120000);
      auto* reason = d->findChild<QLabel*>("motivoCartella");
      refusal = reason->isVisible() ? reason->text() : QString();
      stayed = d->isVisible();
      makeOffered = d->findChild<QPushButton*>("creaCartella")->isVisible();
      d->reject();
    });
    w->findChild<QAction*>("esportaAscolto")->trigger();
    QVERIFY2(refusal.contains(QStringLiteral("è pieno")), qPrintable(refusal));
    QVERIFY(stayed);
    QVERIFY(!makeOffered);
    QCOMPARE(filesIn(folder), QStringList());
  }

  // An exported exercise's key opened with "Verifica da file…" while the
  // window is set otherwise: the copy is checked and stored with the key's
  // settings and the key's date.
  void aCopyIsCheckedAgainstAKeyAndStored() {
    const QString folder = home_.filePath(QStringLiteral("chiave"));
    QVERIFY(QDir().mkpath(folder));
    open();
    setUpLesson(5);
    const auto [done, message] = exportTo(folder, std::nullopt, "wav", 1);
    QVERIFY2(done, qPrintable(message));
    const QString keyPath = folder + QLatin1Char('/') + stem_ + QStringLiteral("-01.chiave.txt");
    const std::string key = readAll(keyPath);
    const std::optional<std::string> date = readAnswerKeyHeader(key).facts.dateTimeUtc;
    QVERIFY(date.has_value());
    // The window now set to another lesson and speed.
    setUpLesson(9);
    find<QSpinBox>("velocita")->setValue(90);
    // The copy: every group but one right, that one's first character wrong.
    QString copy;
    for (const QString& line : QString::fromStdString(key).split(QLatin1Char('\n')))
      if (!line.startsWith(QLatin1Char('#'))) copy += line + QLatin1Char(' ');
    copy[0] = copy[0] == QLatin1Char('K') ? QLatin1Char('M') : QLatin1Char('K');
    onNextDialog<KeyCheckDialog>([&](KeyCheckDialog* d) {
      QTest::keyClicks(d->findChild<QPlainTextEdit*>("copiaDaFile"), copy);
      QTest::mouseClick(d->findChild<QPushButton*>("verificaDaFile"), Qt::LeftButton);
    });
    QVERIFY(w->checkKeyFile(keyPath));

    HistoryDatabase check(HistoryDatabase::fileIn(dataFolder_));
    const HistoryLoad load = check.load();
    QVERIFY(load.status.ok());
    QCOMPARE(load.records.size(), std::size_t{1});
    const PracticeRecord& r = load.records.front();
    QCOMPARE(r.settings, (PracticeSettings{{CharacterSetKind::Koch, 5, {}}, 200, 150, 10, 700, 5}));
    QCOMPARE(r.dateTimeUtc, *date);
    QCOMPARE(r.counts.sent, 50);
    QCOMPARE(r.counts.substituted, 1);
    QCOMPARE(r.counts.errors(), 1);
    QVERIFY(
        find<QLabel>("sintesi")->text().startsWith(QStringLiteral("49 su 50 caratteri giusti")));
  }

  // A key whose head cannot be read is refused with its line named, and
  // nothing is stored.
  void aMalformedKeyIsRefusedNamingItsLine() {
    const QString path = home_.filePath(QStringLiteral("rotta.chiave.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("# Tikora: chiave\n# velocit\xC3\xA0 60 caratteri al minuto, 5 grappoli\nKMURE\n");
    file.close();
    open();
    QString& warning = warning_;
    test::answerNextDialog(test::standard(QMessageBox::Ok), &warning);
    QVERIFY(!w->checkKeyFile(path));
    QVERIFY2(warning.contains(QStringLiteral("Riga 2")), qPrintable(warning));
    QVERIFY2(warning.contains(QStringLiteral("5 grappoli")), qPrintable(warning));
    QVERIFY(w->journal().records().empty());
  }
};

QTEST_MAIN(PracticeListeningTest)
#include "practice_listening_test.moc"
