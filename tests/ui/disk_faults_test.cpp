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
#include "player_strip.h"
#include "small_disk.h"
#include "tikora_window.h"

using namespace tikora;
namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

class DiskFaultsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Tikora> w_;
  int ends_ = 0;

  void start() {
    w_ = std::make_unique<Tikora>([this] { ++ends_; });
    w_->show();
  }
  void generate() { QTest::mouseClick(w_->findChild<QPushButton*>("trx"), Qt::LeftButton); }
  QString status() { return w_->findChild<QLabel*>("stato")->text(); }
  void setField(const char* name, const char* text) {
    w_->findChild<QLineEdit*>(name)->setText(text);
  }

 private slots:
  void cleanup() {
    w_.reset();
    ends_ = 0;
  }

  void diskFillsInTheMiddleOfTheBody() {
    test::SmallDisk disk(2 << 20);  // 2 MB; the default exercise needs about 10
    if (!disk.mounted()) QSKIP(disk.reason().c_str());
    const fs::path previous = fs::current_path();
    fs::current_path(disk.path());
    start();
    generate();
    QCOMPARE(status(), QStringLiteral("Stato: errore n.  28"));
    QVERIFY(w_->player()->source().isEmpty());
    QVERIFY(disk.resize(64 << 20));
    generate();
    QCOMPARE(status(), QStringLiteral("Stato: pronto"));
    QVERIFY(!w_->player()->source().isEmpty());
    w_.reset();
    fs::current_path(previous);
  }

  void exitOnAFullDiskKeepsTheOldSettings() {
    test::SmallDisk disk(1 << 20);
    if (!disk.mounted()) QSKIP(disk.reason().c_str());
    const fs::path previous = fs::current_path();
    fs::current_path(disk.path());
    const std::string old = "40\r\n10\r\n600\r\n3\r\n 22050 \r\n 30000 \r\n";
    std::ofstream("DrupoSetup.txt", std::ios::binary) << old;
    start();
    setField("grp", "1");
    generate();
    QCOMPARE(status(), QStringLiteral("Stato: pronto"));
    {  // fill what is left of the disk
      std::ofstream filler("filler", std::ios::binary);
      const std::string block(4096, 'x');
      while (filler.write(block.data(), block.size())) {
      }
    }
    setField("cpm", "50");
    QTest::mouseClick(w_->findChild<QPushButton*>("esci"), Qt::LeftButton);
    QCOMPARE(ends_, 1);
    QCOMPARE(readAll("DrupoSetup.txt"), old);
    QVERIFY(!fs::exists("drupo.wav"));
    w_.reset();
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
