// The practice window on a small screen at twice the scale (1366 x 768 at
// QT_SCALE_FACTOR=2), in the learner's language (TIKORA_EXPECTED_LANGUAGE,
// as in language_test.h): the copy box brought into view by Inizia, the
// sending score and its aligned lines within the page's width, the chart of
// 5,000 exercises with room for its plot, the export dialog's refusal beside
// its field with the learner's values kept, and units, voice and answer keys
// in the language shown.
#include <QChart>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QValueAxis>
#include <QtTest>
#include <cmath>

#include "../practice/keying.h"
#include "../practice/records.h"
#include "answer_key.h"
#include "dialog_font.h"
#include "history_database.h"
#include "key_pad.h"
#include "listening_dialog.h"
#include "progress_chart.h"
#include "ui_language.h"
#include "window_driver.h"
#include "window_place.h"

using namespace tikora;

namespace {

// The screen's logical size at twice the scale, less a panel of 32 pixels.
const QRect kScreen(0, 0, 1366 / 2, (768 - 32) / 2);

// The whole of `widget` within the view of the scroll area it is in.
bool inView(QWidget* widget) {
  QWidget* viewport = widget;
  while (viewport && !qobject_cast<QScrollArea*>(viewport->parentWidget())) {
    viewport = viewport->parentWidget();
  }
  if (viewport == nullptr) return false;
  const QRect where(widget->mapTo(viewport, QPoint()), widget->size());
  return widget->isVisible() && viewport->rect().contains(where);
}

}  // namespace

class PracticeScreenTest : public QObject, test::WindowDriver {
  Q_OBJECT

 public:
  explicit PracticeScreenTest(QString shown) : english_(shown == QStringLiteral("en")) {}

 private:
  bool english_;
  QTemporaryDir home_;
  QString dataFolder_;

  void openSmall() {
    open(dataFolder_);
    w->setGeometry(firstPlace(kScreen));
    // On a desktop the window manager gives the window the focus.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
  }
  QString said(const char* italian, const char* english) const {
    return QString::fromUtf8(english_ ? english : italian);
  }

 private slots:
  void initTestCase() {
    QVERIFY(home_.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath("config")));
    QCOMPARE(english_ ? QStringLiteral("en") : QStringLiteral("it"),
             qEnvironmentVariable("TIKORA_EXPECTED_LANGUAGE"));
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
  }
  void init() {
    QFile::remove(home_.filePath("config/tikora/tikora-allenamento.conf"));
    dataFolder_ = home_.filePath(QString::fromLatin1(QTest::currentTestFunction()));
  }
  void cleanup() { w.reset(); }

  // Inizia moves the focus to the copy box, below the settings: the page is
  // scrolled so that the box is in view.
  void theCopyBoxComesIntoView() {
    openSmall();
    setUpLesson();
    auto* copy = find<QPlainTextEdit>("copia");
    QVERIFY(!inView(copy));
    QVERIFY2(startExercise(), qPrintable(status()));
    QCOMPARE(QApplication::focusWidget(), copy);
    QVERIFY(inView(copy));
    // Checked: the result beside the copy box is within the page's width.
    typeAndCheck("KMURE KMURE");
    QCoreApplication::processEvents();
    auto* area = qobject_cast<QScrollArea*>(find<QTabWidget>("schede")->widget(0));
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    auto* result = find<QWidget>("risultato");
    QVERIFY(result->mapTo(area->viewport(), QPoint(result->width(), 0)).x() <=
            area->viewport()->width());
  }

  // A sending of a long target scored: its sentence, figures and aligned
  // lines are never wider than the page, whose view does not scroll sideways.
  void theSendingScoreFitsTheWidth() {
    openSmall();
    auto* tabs = find<QTabWidget>("schede");
    tabs->setCurrentIndex(2);
    QCoreApplication::processEvents();
    auto* pad = w->findChild<KeyPad*>("tasto");
    pad->setFocus();
    const std::string sent = "PARIS PARIS PARIS PARIS PARIS PARIS PARIS PARIS PARIS PARIS";
    for (const test::KeyEdge& edge : test::keyingOf(sent, 60, {})) {
      QKeyEvent event(edge.down ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Space,
                      Qt::NoModifier, 0, 0, 0, QStringLiteral(" "));
      event.setTimestamp(static_cast<quint64>(1000 + edge.ms));
      QApplication::sendEvent(pad, &event);
    }
    QTest::mouseClick(find<QPushButton>("fine"), Qt::LeftButton);
    QCoreApplication::processEvents();
    auto* area = qobject_cast<QScrollArea*>(tabs->currentWidget());
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    for (const char* name : {"sintesiTrasmissione", "figure", "allineamentoTrasmissione"}) {
      auto* part = find<QWidget>(name);
      const int right = part->mapTo(area->viewport(), QPoint(part->width(), 0)).x();
      QVERIFY2(right <= area->viewport()->width(), name);
    }
    auto* aligned = find<QTextBrowser>("allineamentoTrasmissione");
    QVERIFY2(!aligned->toPlainText().trimmed().isEmpty(), "nothing aligned");
    // Lines wider than the box scroll within it, every character reachable.
    QVERIFY(aligned->horizontalScrollBar()->maximum() + aligned->viewport()->width() >=
            std::floor(aligned->document()->idealWidth()));
  }

  // 5,000 exercises at the window's first size: the chart shows its title
  // and its axes' titles, and a plot a third of the page high at least.
  void theChartOfManyExercisesHasRoom() {
    {
      QVERIFY(QDir().mkpath(dataFolder_));
      HistoryDatabase db(HistoryDatabase::fileIn(dataFolder_));
      std::vector<PendingResult> all;
      for (int k = 0; k < 5000; ++k) all.push_back({{}, test::exercise(5, 50, k % 7)});
      QVERIFY(db.save(all).ok());
    }
    openSmall();
    auto* tabs = find<QTabWidget>("schede");
    tabs->setCurrentIndex(1);
    QCoreApplication::processEvents();
    auto* view = find<ProgressChart>("grafico");
    auto* area = qobject_cast<QScrollArea*>(tabs->currentWidget());
    QVERIFY(inView(view));
    QChart* chart = view->chart();
    QVERIFY(!chart->title().isEmpty());
    QVERIFY2(chart->plotArea().height() * 3 >= area->viewport()->height(),
             qPrintable(QStringLiteral("plot %1 of %2")
                            .arg(chart->plotArea().height())
                            .arg(area->viewport()->height())));
    // Room left of, right of and under the plot for the labels and titles.
    const QFontMetrics metrics(chart->axes().front()->labelsFont());
    const QRectF whole = chart->rect();
    QVERIFY(chart->plotArea().left() - whole.left() >= 2 * metrics.height());
    QVERIFY(whole.right() - chart->plotArea().right() >= 2 * metrics.height());
    QVERIFY(whole.bottom() - chart->plotArea().bottom() >= 2 * metrics.height());
    for (QAbstractAxis* axis : chart->axes()) {
      QVERIFY(axis->labelsVisible() && axis->isTitleVisible() && !axis->titleText().isEmpty());
    }
  }

  // The export dialog refuses a folder that does not exist beside the
  // folder's field, in the language shown, and stays open with what the
  // learner entered; the next opening offers it again.
  void theExportDialogRefusesBesideItsFieldAndKeepsItsValues() {
    openSmall();
    setUpLesson();
    const QString folder = home_.filePath(QStringLiteral("non-ancora"));
    QString refusal;
    QStringList entered, kept, offered;
    bool open = false;
    const auto values = [](QDialog* d) {
      return QStringList{QString::number(d->findChild<QSpinBox*>("quantiEsercizi")->value()),
                         d->findChild<QLineEdit*>("cartellaAscolto")->text(),
                         d->findChild<QComboBox*>("formato")->currentText()};
    };
    QTimer::singleShot(50, [&] {
      auto* d = qobject_cast<ListeningDialog*>(QApplication::activeModalWidget());
      if (d == nullptr) return;
      d->findChild<QSpinBox*>("quantiEsercizi")->setValue(4);
      d->findChild<QLineEdit*>("cartellaAscolto")->setText(folder);
      d->findChild<QComboBox*>("formato")->setCurrentIndex(3);
      entered = values(d);
      QTest::mouseClick(d->findChild<QPushButton*>("esportaOra"), Qt::LeftButton);
      auto* reason = d->findChild<QLabel*>("motivoCartella");
      refusal = reason->isVisible() ? reason->text() : QString();
      open = d->isVisible();
      kept = values(d);
      d->reject();
    });
    w->findChild<QAction*>("esportaAscolto")->trigger();
    QVERIFY2(refusal.contains(said("non c'è", "does not exist")), qPrintable(refusal));
    QVERIFY(open);
    QCOMPARE(kept, entered);
    w.reset();
    openSmall();
    QTimer::singleShot(50, [&] {
      auto* d = qobject_cast<ListeningDialog*>(QApplication::activeModalWidget());
      if (d == nullptr) return;
      offered = values(d);
      d->reject();
    });
    w->findChild<QAction*>("esportaAscolto")->trigger();
    QCOMPARE(offered, entered);
  }

  // The units, the first voice of spoken answers and the answer key's title
  // in the language shown; the key's details as every version reads them.
  void unitsVoiceAndKeysFollowTheLanguage() {
    openSmall();
    setUpLesson();
    QCOMPARE(find<QSpinBox>("velocita")->suffix(), said(" car/min", " cpm"));
    QCOMPARE(find<QSpinBox>("effettiva")->suffix(), said(" car/min", " cpm"));
    QStringList axes;
    for (QAbstractAxis* axis : find<ProgressChart>("grafico")->chart()->axes())
      axes << axis->titleText();
    QVERIFY2(axes.contains(said("car/min", "cpm")), qPrintable(axes.join(QLatin1Char('|'))));
    QString voice;
    QTimer::singleShot(50, [&] {
      auto* dialog = qobject_cast<ListeningDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      voice = dialog->findChild<QComboBox*>("voce")->currentText();
      dialog->reject();
    });
    w->findChild<QAction*>("esportaAscolto")->trigger();
    QCOMPARE(voice, said("Italiano", "English"));

    const QString folder = home_.filePath(QStringLiteral("ascolto"));
    QVERIFY(QDir().mkpath(folder));
    ListeningChoice choice;
    choice.count = 1;
    choice.folder = folder;
    choice.format = std::nullopt;
    choice.extension = QStringLiteral("wav");
    QSignalSpy finished(w.get(), &PracticeWindow::listeningExportFinished);
    w->startListeningExport(choice);
    QVERIFY(!finished.isEmpty() || finished.wait(60000));
    QVERIFY2(finished.front()[0].toBool(), qPrintable(finished.front()[1].toString()));
    const QStringList keys = QDir(folder).entryList({QStringLiteral("*.chiave.txt")});
    QCOMPARE(keys.size(), 1);
    QFile file(QDir(folder).filePath(keys.front()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString key = QString::fromUtf8(file.readAll());
    const QStringList lines = key.split(QLatin1Char('\n'));
    const QString day = QDate::currentDate().toString(Qt::ISODate);
    QVERIFY2(
        lines[0].startsWith(
            said("# Tikora %1 n. 1: lezione 5, 10 gruppi a 200 caratteri al minuto: chiave di ",
                 "# Tikora %1 no. 1: lesson 5, 10 groups at 200 characters per minute: "
                 "answer key of ")
                .arg(day)),
        qPrintable(lines[0]));
    QVERIFY2(lines[1].startsWith(QStringLiteral("# velocità 200 caratteri al minuto, 10 gruppi")),
             qPrintable(lines[1]));
    QVERIFY2(lines[3].startsWith(said("# Per controllare la copia:", "# To check a copy:")),
             qPrintable(lines[3]));
    const AnswerKeyReading head = readAnswerKeyHeader(key.toStdString());
    QCOMPARE(QString::fromStdString(head.problem), QString());
    QCOMPARE(head.facts.cpm, std::optional<double>(200));
    QCOMPARE(head.facts.kochLesson, std::optional<int>(5));
  }
};

int main(int argc, char** argv) {
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  useDialogFont(app);
  PracticeScreenTest test(useUserLanguage(app));
  return QTest::qExec(&test, argc, argv);
}

#include "practice_screen_test.moc"
