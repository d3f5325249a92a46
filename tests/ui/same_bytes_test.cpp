// The main window's files stay as they were before the engine learned any
// sign, material or band condition: with the random draw seeded, "Genera &&
// Tx" writes the very bytes tikora-gen wrote for that seed then (the SHA-256
// recorded in tests/cli/test_signs_and_speeds.py from that build).
#include <QCryptographicHash>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "generator.h"
#include "modulo1.h"
#include "posix_file_api.h"
#include "posix_file_store.h"
#include "qt_services.h"
#include "random_source.h"
#include "registry.h"
#include "services.h"
#include "temp_dir.h"
#include "tikora_window.h"

using namespace tikora;

class SameBytesTest : public QObject {
  Q_OBJECT

 private slots:
  void generaWritesTheBytesOfBeforeTheSigns_data() {
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<QString>("cpm");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QByteArray>("sha256");
    // tikora-gen --seed 1
    QTest::newRow("seed 1")
        << quint64{1} << QString() << 0
        << QByteArray("ef7e10b7ef566672eef1a7719d6eb25c5f1cddb710076f900a65c50304c7afd8");
    // tikora-gen --seed 2 --cpm 60 --rate 44100
    QTest::newRow("seed 2, 60 cpm, 44100 Hz")
        << quint64{2} << QStringLiteral("60") << 44100
        << QByteArray("fa893f7e6d8959286416fd5c90f351980d3a95f665209f6a1497f8cd7367a4e4");
  }
  void generaWritesTheBytesOfBeforeTheSigns() {
    QFETCH(quint64, seed);
    QFETCH(QString, cpm);
    QFETCH(int, rate);
    QFETCH(QByteArray, sha256);
    test::TempWorkingDir dir;
    Modulo1 shared;
    PosixFileApi files;
    PosixFileStore store;
    Rnd rnd;
    Generator generator(shared, files, rnd);
    EmptyRegistry registry;
    ProcessLauncher launcher;
    Tikora w(Services{shared, generator, store, rnd, registry, launcher});
    w.show();
    if (!cpm.isEmpty()) w.findChild<QLineEdit*>(QStringLiteral("cpm"))->setText(cpm);
    if (rate != 0) w.shared().fcamp = rate;
    rnd.seed(seed);  // after the start-up's own seeding from the clock
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("trx")), Qt::LeftButton);
    QFile wav(QStringLiteral("drupo.wav"));
    QVERIFY(wav.open(QIODevice::ReadOnly));
    QCOMPARE(QCryptographicHash::hash(wav.readAll(), QCryptographicHash::Sha256).toHex(), sha256);
  }
};

QTEST_MAIN(SameBytesTest)
#include "same_bytes_test.moc"
