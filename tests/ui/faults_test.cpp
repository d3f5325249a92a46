// What the user sees, and what is kept, when the files get in the way.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "dialog_font.h"
#include "finestra.h"
#include "player_strip.h"
#include "temp_dir.h"
#include "tikora_window.h"

using namespace tikora;
namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

class FaultsTest : public QObject {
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

  void audioFileThatCannotBeReplaced_data() {
    QTest::addColumn<bool>("directory");
    QTest::newRow("read-only") << false;
    QTest::newRow("directory") << true;
  }
  void audioFileThatCannotBeReplaced() {
    QFETCH(bool, directory);
    test::TempWorkingDir dir;
    start();
    generate();
    const std::string groups = w_->shared().testogruppi;
    const QString label = w_->existingFinestra()->gruppi()->text();
    std::string before;
    if (directory) {
      fs::remove("drupo.wav");
      fs::create_directory("drupo.wav");
    } else {
      fs::permissions("drupo.wav", fs::perms::all, fs::perm_options::remove);
      fs::permissions("drupo.wav", fs::perms::owner_read, fs::perm_options::add);
      before = readAll("drupo.wav");
    }
    generate();
    QCOMPARE(status(), QStringLiteral("Errore nella creazione del file"));
    QCOMPARE(w_->shared().testogruppi, groups);
    QCOMPARE(w_->existingFinestra()->gruppi()->text(), label);
    if (directory)
      QVERIFY(fs::is_directory("drupo.wav"));
    else
      QVERIFY(readAll("drupo.wav") == before);
  }

  void garbageSettingsFallBack_data() {
    QTest::addColumn<QByteArray>("contents");
    QByteArray garbage;
    for (int k = 0; k < 4096; ++k) garbage.append(char((k * 7919 + 13) % 256));
    garbage.replace('\n', 'x');
    QTest::newRow("binary garbage") << garbage;
    QTest::newRow("10 MB of one line") << QByteArray(10 << 20, '7');
    QTest::newRow("NUL bytes") << QByteArray(64, '\0');
    QTest::newRow("only CR line ends") << QByteArray("40\r10\r600\r3\r22050\r30000\r");
    QTest::newRow("one byte") << QByteArray("4");
  }
  void garbageSettingsFallBack() {
    QFETCH(QByteArray, contents);
    test::TempWorkingDir dir;
    std::ofstream("DrupoSetup.txt", std::ios::binary).write(contents.data(), contents.size());
    start();
    for (const auto& [name, text] :
         {std::pair{"cpm", "35"}, {"grp", "48"}, {"frqz", "750"}, {"shp", "5"}})
      QCOMPARE(w_->findChild<QLineEdit*>(name)->text(), QString::fromLatin1(text));
    QCOMPARE(w_->shared().fcamp, 11025);
    QCOMPARE(w_->shared().ampiezza, 20000.0);
  }

  void garbageLinesStillGiveValidValues() {
    test::TempWorkingDir dir;
    QByteArray lines;
    for (int k = 0; k < 4096; ++k) lines.append(char((k * 7919 + 13) % 256));
    std::ofstream("DrupoSetup.txt", std::ios::binary).write(lines.data(), lines.size());
    start();
    const std::int32_t rate = w_->shared().fcamp;
    QVERIFY(rate == 11025 || rate == 22050 || rate == 44100);
    QVERIFY(w_->shared().ampiezza > 1000 && w_->shared().ampiezza <= 32767);
    for (const auto& [name, text] :
         {std::pair{"cpm", "35"}, {"grp", "1"}, {"frqz", "750"}, {"shp", "5"}})
      setField(name, text);
    generate();
    QCOMPARE(status(), QStringLiteral("Stato: pronto"));
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  useDialogFont(app);
  FaultsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "faults_test.moc"
