// The player strip on the offscreen platform, with whatever audio output the
// machine has (often none).
#include <QDir>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "player_strip.h"
#include "temp_dir.h"

using namespace tikora;

namespace {

// A second of silence as a 16-bit mono WAV file.
void writeSilence(const char* name) {
  const std::uint32_t data = 2 * 11025;
  const std::uint32_t riff = 36 + data;
  const unsigned char header[44] = {'R',
                                    'I',
                                    'F',
                                    'F',
                                    static_cast<unsigned char>(riff),
                                    static_cast<unsigned char>(riff >> 8),
                                    static_cast<unsigned char>(riff >> 16),
                                    0,
                                    'W',
                                    'A',
                                    'V',
                                    'E',
                                    'f',
                                    'm',
                                    't',
                                    ' ',
                                    16,
                                    0,
                                    0,
                                    0,
                                    1,
                                    0,
                                    1,
                                    0,
                                    0x11,
                                    0x2B,
                                    0,
                                    0,
                                    0x22,
                                    0x56,
                                    0,
                                    0,
                                    2,
                                    0,
                                    16,
                                    0,
                                    'd',
                                    'a',
                                    't',
                                    'a',
                                    static_cast<unsigned char>(data),
                                    static_cast<unsigned char>(data >> 8),
                                    0,
                                    0};
  std::ofstream out(name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(header), sizeof header);
  out << std::string(data, '\0');
}

// Whether this process holds a descriptor of the file.
bool holds(const std::filesystem::path& file) {
  for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    if (std::filesystem::read_symlink(fd.path(), ec) == file) return true;
  }
  return false;
}

}  // namespace

class PlayerStripTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<test::TempWorkingDir> dir_;
  std::unique_ptr<PlayerStrip> strip_;

 private slots:
  void init() {
    dir_ = std::make_unique<test::TempWorkingDir>();
    writeSilence("drupo.wav");
    strip_ = std::make_unique<PlayerStrip>();
    strip_->show();
  }
  void cleanup() {
    strip_.reset();
    dir_.reset();
  }

  void loadingPlaysAndTheEmptyNameReleases() {
    const auto file = std::filesystem::absolute("drupo.wav");
    strip_->carica("drupo.wav");
    QCOMPARE(strip_->source(), QString::fromStdString(file.string()));
    QTest::qWait(300);
    strip_->carica("");
    QVERIFY(strip_->source().isEmpty());
    QVERIFY(!strip_->playing());
    QTRY_VERIFY(!holds(file));
    // the file can be replaced and loaded again
    std::filesystem::remove(file);
    writeSilence("drupo.wav");
    strip_->carica("drupo.wav");
    QCOMPARE(strip_->source(), QString::fromStdString(file.string()));
  }

  void oneTabStopWorkedFromTheKeyboard() {
    QCOMPARE(strip_->focusPolicy(), Qt::StrongFocus);
    for (QWidget* child : strip_->findChildren<QWidget*>())
      QCOMPARE(child->focusPolicy(), Qt::NoFocus);
    strip_->carica("drupo.wav");
    QTRY_VERIFY(strip_->playing());
    QTest::keyClick(strip_.get(), Qt::Key_Space);
    QTRY_VERIFY(!strip_->playing());
    QTest::keyClick(strip_.get(), Qt::Key_Space);
    QTRY_VERIFY(strip_->playing());
    const float volume = strip_->volume();
    QTest::keyClick(strip_.get(), Qt::Key_Down);
    QCOMPARE(strip_->volume(), volume - 0.1f);
    QTest::keyClick(strip_.get(), Qt::Key_Up);
    QCOMPARE(strip_->volume(), volume);
  }

  void saysWhenNothingCanBeHeard() {
    strip_->carica("drupo.wav");
    const QString expected = strip_->hasAudioOutput()
                                 ? QStringLiteral("100% volume")
                                 : QStringLiteral("Nessuna uscita audio disponibile");
    QCOMPARE(strip_->message(), expected);
  }
};

QTEST_MAIN(PlayerStripTest)
#include "player_strip_test.moc"
