// What the user sees, and what is kept, when the files get in the way.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "dialog_font.h"
#include "files.h"
#include "finestra.h"
#include "player_strip.h"
#include "temp_dir.h"
#include "window_driver.h"

using namespace tikora;
namespace fs = std::filesystem;

using test::readAll;

// Each test runs in a fresh temporary working directory and drives the window through the shared
// driver, which cleanup stops after every row.
class FaultsTest : public QObject {
  Q_OBJECT

 private:
  test::WindowDriver ui_;

 private slots:
  void cleanup() { ui_.stop(); }

  // There are two ways the audio file can refuse a second write: a read-only file, or a directory
  // left in its place.
  void audioFileThatCannotBeReplaced_data() {
    QTest::addColumn<bool>("directory");
    QTest::newRow("read-only") << false;
    QTest::newRow("directory") << true;
  }
  void audioFileThatCannotBeReplaced() {
    QFETCH(bool, directory);
    test::TempWorkingDir dir;
    ui_.start();
    ui_.generate();
    // The groups of the first exercise, both in the shared state and in the groups window, must
    // survive the failed generation unchanged.
    const std::string groups = ui_.w->shared().testogruppi;
    const QString label = ui_.w->existingFinestra()->gruppi()->text();
    std::string before;
    if (directory) {
      fs::remove("drupo.wav");
      fs::create_directory("drupo.wav");
    } else {
      // All permission bits are cleared and only owner read is given back, so the file can still
      // be read for the comparison but cannot be rewritten.
      fs::permissions("drupo.wav", fs::perms::all, fs::perm_options::remove);
      fs::permissions("drupo.wav", fs::perms::owner_read, fs::perm_options::add);
      before = readAll("drupo.wav");
    }
    ui_.generate();
    QCOMPARE(ui_.status(), QStringLiteral("Errore nella creazione del file"));
    QCOMPARE(ui_.w->shared().testogruppi, groups);
    QCOMPARE(ui_.w->existingFinestra()->gruppi()->text(), label);
    if (directory)
      QVERIFY(fs::is_directory("drupo.wav"));
    else
      QVERIFY(readAll("drupo.wav") == before);
  }

  void garbageSettingsFallBack_data() {
    QTest::addColumn<QByteArray>("contents");
    QByteArray garbage;
    for (int k = 0; k < 4096; ++k) garbage.append(char((k * 7919 + 13) % 256));
    // Line feeds become 'x', so the 4096 bytes form a single unreadable line.
    garbage.replace('\n', 'x');
    QTest::newRow("binary garbage") << garbage;
    QTest::newRow("10 MB of one line") << QByteArray(10 << 20, '7');
    QTest::newRow("NUL bytes") << QByteArray(64, '\0');
    // These are the six values of a valid file, but each is ended by CR alone, which is expected
    // not to split them into lines.
    QTest::newRow("only CR line ends") << QByteArray("40\r10\r600\r3\r22050\r30000\r");
    QTest::newRow("one byte") << QByteArray("4");
  }
  void garbageSettingsFallBack() {
    QFETCH(QByteArray, contents);
    test::TempWorkingDir dir;
    std::ofstream("DrupoSetup.txt", std::ios::binary).write(contents.data(), contents.size());
    ui_.start();
    // Each field shows its default: 35, 48, 750 and 5.
    for (const auto& [name, text] :
         {std::pair{"cpm", "35"}, {"grp", "48"}, {"frqz", "750"}, {"shp", "5"}})
      QCOMPARE(ui_.w->findChild<QLineEdit*>(name)->text(), QString::fromLatin1(text));
    QCOMPARE(ui_.w->shared().fcamp, 11025);
    QCOMPARE(ui_.w->shared().ampiezza, 20000.0);
  }

  // Unlike the data rows above, the generated bytes keep their line feeds and so split into lines.
  // Whatever each line yields, the sample rate must be one of the three accepted values and the
  // amplitude must fall within 1000 to 32767.
  void garbageLinesStillGiveValidValues() {
    test::TempWorkingDir dir;
    QByteArray lines;
    for (int k = 0; k < 4096; ++k) lines.append(char((k * 7919 + 13) % 256));
    std::ofstream("DrupoSetup.txt", std::ios::binary).write(lines.data(), lines.size());
    ui_.start();
    const std::int32_t rate = ui_.w->shared().fcamp;
    QVERIFY(rate == 11025 || rate == 22050 || rate == 44100);
    QVERIFY(ui_.w->shared().ampiezza >= 1000 && ui_.w->shared().ampiezza <= 32767);
    // With sane fields, the exercise still generates from the settings read out of the garbage.
    for (const auto& [name, text] :
         {std::pair{"cpm", "35"}, {"grp", "1"}, {"frqz", "750"}, {"shp", "5"}})
      ui_.setField(name, text);
    ui_.generate();
    QCOMPARE(ui_.status(), QStringLiteral("Stato: pronto"));
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  useDialogFont(app);
  FaultsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "faults_test.moc"
