// The player strip on the offscreen platform, with whatever audio output the
// machine has (often none), and with private servers where the test needs one.
#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "player_strip.h"
#include "private_pulse.h"
#include "temp_dir.h"

using namespace tikora;

namespace {

constexpr qint64 kSilenceMs = 12000;

// Twelve seconds of silence as a 16-bit mono WAV file.
void writeSilence(const char* name) {
  const std::uint32_t data = 2 * 11025 * kSilenceMs / 1000;
  const std::uint32_t riff = 36 + data;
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
  out << std::string(data, '\0');
}

// The descriptor by which this process holds the file, or -1.
int descriptorOf(const std::filesystem::path& file) {
  for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    if (std::filesystem::read_symlink(fd.path(), ec) == file)
      return std::stoi(fd.path().filename().string());
  }
  return -1;
}

bool holds(const std::filesystem::path& file) { return descriptorOf(file) >= 0; }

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

  void laysOutOneRowAndTheMessageBelow() {
    // the size the main window gives it, and a wider one
    for (const QSize size : {QSize(281, 41), QSize(400, 41)}) {
      strip_->resize(size);
      QApplication::processEvents();
      const auto buttons = strip_->findChildren<QToolButton*>();
      const auto* slider = strip_->findChild<QSlider*>();
      const auto labels = strip_->findChildren<QLabel*>();
      QCOMPARE(buttons.size(), 2);
      QCOMPARE(labels.size(), 2);
      QVERIFY(slider != nullptr);
      const QRect inside = strip_->rect();
      const QWidget* row[] = {buttons[0], buttons[1], slider, labels[0]};
      for (std::size_t k = 0; k < std::size(row); ++k) {
        QVERIFY2(inside.contains(row[k]->geometry()), row[k]->metaObject()->className());
        if (k > 0) QVERIFY(row[k - 1]->geometry().right() < row[k]->geometry().left());
        QVERIFY(row[k]->geometry().bottom() < labels[1]->geometry().top());
      }
      QVERIFY(inside.contains(labels[1]->geometry()));
      // the position takes the room the others leave
      QCOMPARE(slider->width(), size.width() - 121);
      labels[1]->setText(QString(200, QLatin1Char('x')));
      QApplication::processEvents();
      QVERIFY(inside.contains(labels[1]->geometry()));
    }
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

  // Paused, the position moves only by the keys and the stop button.
  void seeksStayInsideTheFile() {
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
    QTest::keyClick(strip_.get(), Qt::Key_Right);
    QToolButton* stop = nullptr;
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
    for (int k = 0; k < 12; ++k) QTest::keyClick(strip_.get(), Qt::Key_Down);
    QCOMPARE(strip_->volume(), 0.0f);
    for (int k = 0; k < 12; ++k) QTest::keyClick(strip_.get(), Qt::Key_Up);
    QCOMPARE(strip_->volume(), 1.0f);
  }

  // Anything but a 16-bit mono PCM WAV file is refused and let go of.
  void refusesWhatItCannotPlay() {
    const auto file = std::filesystem::absolute("drupo.wav");
    for (const std::string& bytes : {std::string(), std::string(44, 'x'), std::string(100, '\0')}) {
      std::ofstream(file, std::ios::binary) << bytes;
      strip_->carica("drupo.wav");
      QCOMPARE(strip_->message(), QStringLiteral("File audio non leggibile"));
      QVERIFY(!strip_->playing());
      QCOMPARE(strip_->durationMs(), 0);
      QVERIFY(!holds(file));
    }
  }

  // Reached with the keyboard, the strip draws the style's focus frame
  // round its edge, as a button does.
  void showsWhereTheFocusIs() {
    QWidget window;
    QLineEdit other(&window);
    other.setGeometry(0, 0, 100, 20);
    PlayerStrip strip(&window);
    strip.setGeometry(0, 40, 281, 41);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other.setFocus();
    QTRY_VERIFY(other.hasFocus());
    const QImage without = strip.grab().toImage();
    QTest::keyClick(&other, Qt::Key_Tab);
    QTRY_VERIFY(strip.hasFocus());
    const QImage with = strip.grab().toImage();
    QCOMPARE(with.size(), without.size());
    int edge = 0;
    int perimeter = 0;
    for (int y = 0; y < with.height(); ++y)
      for (int x = 0; x < with.width(); ++x) {
        if (x != 0 && y != 0 && x != with.width() - 1 && y != with.height() - 1) continue;
        ++perimeter;
        edge += with.pixel(x, y) != without.pixel(x, y);
      }
    QVERIFY2(edge >= perimeter * 9 / 10,
             qPrintable(QStringLiteral("%1 of %2").arg(edge).arg(perimeter)));
    // and it goes when the focus does
    QTest::keyClick(&strip, Qt::Key_Tab);
    QTRY_VERIFY(!strip.hasFocus());
    QCOMPARE(strip.grab().toImage(), without);
  }

  // Without a server the strip says so; with one it shows the volume. Both on
  // every machine: an unreachable server, then a private one.
  void saysWhenNothingCanBeHeard() {
    strip_.reset();
    {
      const test::PulseServerVariable nowhere("unix:" + QDir::current().filePath("none"));
      PlayerStrip strip;
      strip.carica("drupo.wav");
      QTRY_VERIFY(!strip.hasAudioOutput());
      QCOMPARE(strip.message(), QStringLiteral("Nessuna uscita audio disponibile"));
      QVERIFY(strip.playing());  // it will play as soon as a server answers
    }
    const test::PrivatePulse server;
    QVERIFY(!QTest::currentTestFailed());
    PlayerStrip strip;
    strip.carica("drupo.wav");
    QTRY_VERIFY_WITH_TIMEOUT(strip.hasAudioOutput(), 15000);
    QCOMPARE(strip.message(), QStringLiteral("100% volume"));
    QTRY_VERIFY(strip.positionMs() > 0);
  }

  // The file fails to read while it plays (its descriptor now reads a folder):
  // the strip says the file cannot be read and keeps its place, rather than
  // taking it for the end of the file.
  void aReadErrorWhilePlayingIsReported() {
    strip_.reset();
    const test::PrivatePulse server;
    QVERIFY(!QTest::currentTestFailed());
    PlayerStrip strip;
    strip.carica("drupo.wav");
    QTRY_VERIFY_WITH_TIMEOUT(strip.hasAudioOutput() && strip.positionMs() > 500, 15000);
    QCOMPARE(strip.message(), QStringLiteral("100% volume"));
    const int fd = descriptorOf(std::filesystem::absolute("drupo.wav"));
    QVERIFY(fd >= 0);
    const int folder = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QCOMPARE(::dup2(folder, fd), fd);
    ::close(folder);
    QTRY_COMPARE_WITH_TIMEOUT(strip.message(), QStringLiteral("File audio non leggibile"), 5000);
    QVERIFY(!strip.playing());
    QVERIFY(strip.positionMs() > 500);
    QVERIFY(strip.positionMs() < kSilenceMs - 1000);
  }

  // A server that takes the connection and never answers: the event loop is
  // never held up, neither while the strip is made nor while it keeps asking
  // (an attempt counts as failed after a second, the next comes two seconds
  // later), and the strip says that nothing can be heard.
  void aHungServerNeverHoldsUpTheWindow() {
    strip_.reset();
    const test::HungServer hung;
    QVERIFY(!QTest::currentTestFailed());
    QLineEdit field;
    field.show();
    std::unique_ptr<PlayerStrip> strip;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer ticks;
    ticks.setInterval(5);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
      longest = std::max(longest, clock.elapsed() - last);
      last = clock.elapsed();
    });
    clock.start();
    ticks.start();
    QTimer::singleShot(50, [&] { strip = std::make_unique<PlayerStrip>(); });
    QTimer::singleShot(150, [&] { strip->carica("drupo.wav"); });
    QTimer typing;
    QObject::connect(&typing, &QTimer::timeout, [&] { QTest::keyClick(&field, Qt::Key_A); });
    typing.start(100);
    QTest::qWait(6500);
    typing.stop();
    ticks.stop();
    QVERIFY2(longest < 250,
             qPrintable(QStringLiteral("the event loop stalled %1 ms").arg(longest)));
    QVERIFY2(hung.connections() >= 3,
             qPrintable(QStringLiteral("%1 attempts").arg(hung.connections())));
    QCOMPARE(strip->message(), QStringLiteral("Nessuna uscita audio disponibile"));
    QVERIFY(strip->playing());
    QVERIFY(field.text().size() >= 55);
  }
};

QTEST_MAIN(PlayerStripTest)
#include "player_strip_test.moc"
