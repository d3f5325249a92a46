// The player strip on the offscreen platform, with whatever audio output the
// machine has (often none).
#include <QDir>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "player_strip.h"
#include "temp_dir.h"

using namespace tikora;

namespace {

// This is the length of the test file. The duration test expects exactly this value, and the seek
// steps clamp at it.
constexpr qint64 kSilenceMs = 12000;

// Twelve seconds of silence as a 16-bit mono WAV file.
void writeSilence(const char* name) {
  // Two bytes a sample at 11025 samples a second give 2 * 11025 * 12000 / 1000 = 264600 bytes of
  // samples. The RIFF size adds the 36 header bytes that follow its own field, making 264636.
  const std::uint32_t data = 2 * 11025 * kSilenceMs / 1000;
  const std::uint32_t riff = 36 + data;
  // Sizes are stored low byte first. The top byte of the data size is written as zero, which holds
  // while the data stays under 16 MiB, as 264600 does.
  const unsigned char header[44] = {'R',
                                    'I',
                                    'F',
                                    'F',
                                    static_cast<unsigned char>(riff),
                                    static_cast<unsigned char>(riff >> 8),
                                    static_cast<unsigned char>(riff >> 16),
                                    static_cast<unsigned char>(riff >> 24),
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
                                    static_cast<unsigned char>(data >> 16),
                                    0};
  std::ofstream out(name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(header), sizeof header);
  // Zero bytes are silence in signed 16-bit samples.
  out << std::string(data, '\0');
}

// Whether this process holds a descriptor of the file.
bool holds(const std::filesystem::path& file) {
  // Each entry of /proc/self/fd is a symlink to whatever that descriptor has open, so this check
  // needs the Linux proc file system.
  for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    // With an error_code, read_symlink returns an empty path on failure. That path matches no
    // file, so a descriptor that closes during the scan is simply skipped.
    if (std::filesystem::read_symlink(fd.path(), ec) == file) return true;
  }
  return false;
}

}  // namespace

class PlayerStripTest : public QObject {
  Q_OBJECT

 private:
  // A fresh working directory for each test, so the relative name drupo.wav lands inside it.
  std::unique_ptr<test::TempWorkingDir> dir_;
  std::unique_ptr<PlayerStrip> strip_;

 private slots:
  // QtTest runs this before every test function, so each test starts with a new silent file and a
  // new, shown strip.
  void init() {
    dir_ = std::make_unique<test::TempWorkingDir>();
    writeSilence("drupo.wav");
    strip_ = std::make_unique<PlayerStrip>();
    strip_->show();
  }
  void cleanup() {
    // The strip is destroyed before the directory, the reverse of the order init made them in.
    strip_.reset();
    dir_.reset();
  }

  // carica reports the absolute path as its source. Loading the empty name must stop playback and
  // close the file; the release is polled, so it may finish after carica returns. Removing,
  // rewriting and reloading the file checks that nothing left from the first load gets in the way.
  void loadingPlaysAndTheEmptyNameReleases() {
    const auto file = std::filesystem::absolute("drupo.wav");
    strip_->carica("drupo.wav");
    QCOMPARE(strip_->source(), QString::fromStdString(file.string()));
    // This gives playback time to start before it is stopped.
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

  // StrongFocus on the strip and NoFocus on every child make the strip the only Tab stop. Space
  // toggles play and pause, and Down and Up step the volume by 0.1. QCOMPARE on floats is fuzzy,
  // so the stepped volume need not match bit for bit.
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

  // Paused, the position moves only by the keys and the stop button.
  void seeksStayInsideTheFile() {
    // From a pause at start, Right gives start+5000, then start+10000, then clamps at 12000. Left
    // then gives 7000, 2000, and clamps at 0 instead of -3000. Each position is checked to within
    // 1 ms, and no seek may resume play.
    strip_->carica("drupo.wav");
    QCOMPARE(strip_->durationMs(), kSilenceMs);
    QTest::keyClick(strip_.get(), Qt::Key_Space);
    QVERIFY(!strip_->playing());
    const qint64 start = strip_->positionMs();
    const struct {
      Qt::Key key;
      qint64 position;
    } steps[] = {{Qt::Key_Right, start + 5000},      {Qt::Key_Right, start + 10000},
                 {Qt::Key_Right, kSilenceMs},        {Qt::Key_Left, kSilenceMs - 5000},
                 {Qt::Key_Left, kSilenceMs - 10000}, {Qt::Key_Left, 0}};
    for (const auto& step : steps) {
      QTest::keyClick(strip_.get(), step.key);
      QVERIFY(qAbs(strip_->positionMs() - step.position) <= 1);
      QVERIFY(!strip_->playing());
    }
    // Moving off zero first makes the stop button's return to 0 visible.
    QTest::keyClick(strip_.get(), Qt::Key_Right);
    QToolButton* stop = nullptr;
    // The stop button is found by its accessible name.
    for (QToolButton* b : strip_->findChildren<QToolButton*>())
      if (b->accessibleName() == QStringLiteral("Ferma")) stop = b;
    QVERIFY(stop);
    QTest::mouseClick(stop, Qt::LeftButton);
    QCOMPARE(strip_->positionMs(), 0);
    QVERIFY(!strip_->playing());
    QTest::keyClick(strip_.get(), Qt::Key_Space);
    QVERIFY(strip_->playing());
  }

  void theVolumeStaysWithinItsRange() {
    strip_->carica("drupo.wav");
    // Twelve steps of 0.1 cover more than the whole 0 to 1 range, so the last clicks press against
    // the limit and must clamp to exactly 0.0 and then 1.0.
    for (int k = 0; k < 12; ++k) QTest::keyClick(strip_.get(), Qt::Key_Down);
    QCOMPARE(strip_->volume(), 0.0f);
    for (int k = 0; k < 12; ++k) QTest::keyClick(strip_.get(), Qt::Key_Up);
    QCOMPARE(strip_->volume(), 1.0f);
  }

  // Anything but a 16-bit mono PCM WAV file is refused and let go of.
  void refusesWhatItCannotPlay() {
    const auto file = std::filesystem::absolute("drupo.wav");
    // Three unplayable inputs: an empty file, 44 bytes of text where a header belongs, and 100
    // zero bytes. The temporary ofstream closes at the end of its statement, so the bytes are on
    // disk before carica runs.
    for (const std::string& bytes : {std::string(), std::string(44, 'x'), std::string(100, '\0')}) {
      std::ofstream(file, std::ios::binary) << bytes;
      strip_->carica("drupo.wav");
      QCOMPARE(strip_->message(), QStringLiteral("File audio non leggibile"));
      QVERIFY(!strip_->playing());
      QCOMPARE(strip_->durationMs(), 0);
      // This is checked at once, not polled: a refused file must already be closed when carica
      // returns.
      QVERIFY(!holds(file));
    }
  }

  // Reached with the keyboard, the strip draws the style's focus frame
  // round its edge, as a button does.
  void showsWhereTheFocusIs() {
    QWidget window;
    // The line edit gives Tab a place to come from and a place to go to.
    QLineEdit other(&window);
    other.setGeometry(0, 0, 100, 20);
    PlayerStrip strip(&window);
    strip.setGeometry(0, 40, 281, 41);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other.setFocus();
    QTRY_VERIFY(other.hasFocus());
    // Grabbed while another widget holds focus, as the reference image with no frame.
    const QImage without = strip.grab().toImage();
    QTest::keyClick(&other, Qt::Key_Tab);
    QTRY_VERIFY(strip.hasFocus());
    const QImage with = strip.grab().toImage();
    QCOMPARE(with.size(), without.size());
    int edge = 0;
    int perimeter = 0;
    for (int y = 0; y < with.height(); ++y)
      for (int x = 0; x < with.width(); ++x) {
        // Only the one-pixel border counts. At 281 by 41 that is 2*281 + 2*41 - 4 = 640 pixels, so
        // at least 576 of them must change.
        if (x != 0 && y != 0 && x != with.width() - 1 && y != with.height() - 1) continue;
        ++perimeter;
        edge += with.pixel(x, y) != without.pixel(x, y);
      }
    QVERIFY2(edge >= perimeter * 9 / 10,
             qPrintable(QStringLiteral("%1 of %2").arg(edge).arg(perimeter)));
    // and it goes when the focus does
    QTest::keyClick(&strip, Qt::Key_Tab);
    QTRY_VERIFY(!strip.hasFocus());
    // Losing focus must restore exactly the unfocused pixels.
    QCOMPARE(strip.grab().toImage(), without);
  }

  void saysWhenNothingCanBeHeard() {
    strip_->carica("drupo.wav");
    // The expected text depends on whether this machine has an audio output.
    const QString expected = strip_->hasAudioOutput()
                                 ? QStringLiteral("100% volume")
                                 : QStringLiteral("Nessuna uscita audio disponibile");
    QCOMPARE(strip_->message(), expected);
  }
};

// QTEST_MAIN supplies main. The moc include below is needed because the Q_OBJECT class is defined
// in this .cpp file.
QTEST_MAIN(PlayerStripTest)
#include "player_strip_test.moc"
