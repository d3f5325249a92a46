// What the user sees, and what is kept, when the disk fills up. These tests
// mount a small tmpfs and skip, saying why, where that is not allowed.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "dialog_font.h"
#include "files.h"
#include "player_strip.h"
#include "small_disk.h"
#include "window_driver.h"

using namespace tikora;
namespace fs = std::filesystem;

using test::readAll;

class DiskFaultsTest : public QObject {
  Q_OBJECT

 private:
  test::WindowDriver ui_;

 private slots:
  void cleanup() { ui_.stop(); }

  void diskFillsInTheMiddleOfTheBody() {
    test::SmallDisk disk(2 << 20);  // 2 MB; the default exercise needs about 10
    if (!disk.mounted()) QSKIP(disk.reason().c_str());
    const fs::path previous = fs::current_path();
    fs::current_path(disk.path());
    ui_.start();
    ui_.generate();
    QCOMPARE(ui_.status(), QStringLiteral("Stato: errore n.  28"));
    QVERIFY(ui_.w->player()->source().isEmpty());
    QVERIFY(disk.resize(64 << 20));
    ui_.generate();
    QCOMPARE(ui_.status(), QStringLiteral("Stato: pronto"));
    QVERIFY(!ui_.w->player()->source().isEmpty());
    ui_.w.reset();
    fs::current_path(previous);
  }

  void exitOnAFullDiskKeepsTheOldSettings() {
    test::SmallDisk disk(1 << 20);
    if (!disk.mounted()) QSKIP(disk.reason().c_str());
    const fs::path previous = fs::current_path();
    fs::current_path(disk.path());
    const std::string old = "40\r\n10\r\n600\r\n3\r\n 22050 \r\n 30000 \r\n";
    std::ofstream("DrupoSetup.txt", std::ios::binary) << old;
    ui_.start();
    ui_.setField("grp", "1");
    ui_.generate();
    QCOMPARE(ui_.status(), QStringLiteral("Stato: pronto"));
    {  // fill what is left of the disk
      std::ofstream filler("filler", std::ios::binary);
      const std::string block(4096, 'x');
      while (filler.write(block.data(), block.size())) {
      }
    }
    ui_.setField("cpm", "50");
    ui_.click("esci");
    QCOMPARE(ui_.ends, 1);
    QCOMPARE(readAll("DrupoSetup.txt"), old);
    QVERIFY(!fs::exists("drupo.wav"));
    ui_.w.reset();
    for (const auto& e : fs::directory_iterator("."))
      QVERIFY2(e.path().filename() == "DrupoSetup.txt" || e.path().filename() == "filler",
               e.path().c_str());
    fs::current_path(previous);
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  useDialogFont(app);
  DiskFaultsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "disk_faults_test.moc"
