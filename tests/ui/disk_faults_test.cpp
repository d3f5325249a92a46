// What the user sees, and what is kept, when the disk fills up: the window on
// in-memory files that fail as a full disk does. The file layer itself is
// tested on a real full disk in tests/platform and tests/settings.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "audio_file.h"
#include "dialog_font.h"
#include "fake_file_api.h"
#include "fake_file_store.h"
#include "generator.h"
#include "modulo1.h"
#include "player_strip.h"
#include "qt_services.h"
#include "random_source.h"
#include "registry.h"
#include "services.h"
#include "settings_file.h"
#include "temp_dir.h"
#include "tikora_window.h"

using namespace tikora;

namespace {

constexpr std::int32_t kNoSpace = 28;

// The main window's services with the files and the settings store in memory.
struct FakeServices {
  explicit FakeServices(std::vector<std::string>& log) : files(log), store(log) {}
  Services services() { return {shared, generator, store, rnd, registry, launcher}; }

  Modulo1 shared;
  test::FakeFileApi files;
  test::FakeFileStore store;
  Rnd rnd;
  Generator generator{shared, files, rnd};
  EmptyRegistry registry;
  ProcessLauncher launcher;
};

}  // namespace

class DiskFaultsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<test::TempWorkingDir> dir_;
  std::vector<std::string> log_;
  std::unique_ptr<FakeServices> fakes_;
  std::unique_ptr<Tikora> w_;
  int ends_ = 0;

  void start() {
    w_ = std::make_unique<Tikora>(fakes_->services(), [this] { ++ends_; });
    w_->show();
  }
  void click(const char* name) {
    QTest::mouseClick(w_->findChild<QPushButton*>(name), Qt::LeftButton);
  }
  QString status() const { return w_->findChild<QLabel*>("stato")->text(); }
  void setField(const char* name, const char* text) {
    w_->findChild<QLineEdit*>(name)->setText(text);
  }
  bool logged(const std::string& line) const {
    return std::find(log_.begin(), log_.end(), line) != log_.end();
  }

 private slots:
  void init() {
    dir_ = std::make_unique<test::TempWorkingDir>();
    log_.clear();
    ends_ = 0;
    fakes_ = std::make_unique<FakeServices>(log_);
  }
  void cleanup() {
    w_.reset();
    fakes_.reset();
    dir_.reset();
  }

  void diskFillsInTheMiddleOfTheBody() {
    start();
    fakes_->files.failWriteNumber = 2;  // the header goes, the body does not
    fakes_->files.failWriteCode = kNoSpace;
    click("trx");
    QCOMPARE(status(), QStringLiteral("Stato: errore n.  28"));
    QVERIFY(w_->player()->source().isEmpty());
    QVERIFY(logged(std::string("remove ") + kAudioFile));
    fakes_->files.failWriteNumber = 0;  // room again
    click("trx");
    QCOMPARE(status(), QStringLiteral("Stato: pronto"));
    QVERIFY(!w_->player()->source().isEmpty());
  }

  void exitOnAFullDiskKeepsTheOldSettings() {
    fakes_->store.files[kSettingsFile] = {"40", "10", "600", "3", " 22050 ", " 30000 "};
    start();
    setField("grp", "1");
    click("trx");
    QCOMPARE(status(), QStringLiteral("Stato: pronto"));
    fakes_->store.failReplace = true;
    setField("cpm", "50");
    click("esci");
    QCOMPARE(ends_, 1);
    QVERIFY(logged(std::string("replace ") + kSettingsFile));
    QVERIFY(fakes_->store.saved.empty());
    QVERIFY(logged(std::string("remove ") + kAudioFile));
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  useDialogFont(app);
  DiskFaultsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "disk_faults_test.moc"
