// Every text of every window is shown whole at the program's font: no label,
// button or option cuts off a letter at its edges, in Italian or in English.
#include <QAction>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>
#include <memory>

#include "cwsetup.h"
#include "dialog_font.h"
#include "finestra.h"
#include "infor.h"
#include "status.h"
#include "temp_dir.h"
#include "tikora_window.h"
#include "ui_language.h"
#include "window_driver.h"

using namespace tikora;

namespace {

// A caption as drawn: "&" marks the access key, "&&" stands for one "&".
QString shown(QString text) {
  return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
      .remove(QLatin1Char('&'))
      .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Why the text of `w` does not fit, or an empty text when it fits.
QString clipping(QWidget* w) {
  const QSize size = w->size();
  if (auto* l = qobject_cast<QLabel*>(w)) {
    if (l->text().isEmpty()) return {};
    if (l->wordWrap()) {
      const int needed = l->heightForWidth(size.width());
      return needed <= size.height() ? QString() : QStringLiteral("needs %1 px high").arg(needed);
    }
    const QSize needed = l->sizeHint();
    if (needed.width() <= size.width() && needed.height() <= size.height()) return {};
    return QStringLiteral("needs %1 x %2").arg(needed.width()).arg(needed.height());
  }
  if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    // the text within the part of the button that the style gives it
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    const bool push = qobject_cast<QPushButton*>(b) != nullptr;
    const QRect box = b->style()->subElementRect(
        push ? QStyle::SE_PushButtonContents : QStyle::SE_RadioButtonContents, &option, b);
    const QFontMetrics fm = b->fontMetrics();
    const QSize needed(fm.horizontalAdvance(shown(b->text())), fm.height());
    if (needed.width() <= box.width() && needed.height() <= box.height()) return {};
    return QStringLiteral("needs %1 x %2 in %3 x %4")
        .arg(needed.width())
        .arg(needed.height())
        .arg(box.width())
        .arg(box.height());
  }
  return {};
}

}  // namespace

class TextFitsTest : public QObject {
  Q_OBJECT

 private:
  test::WindowDriver ui_;

  static void everyTextFits(QWidget* window) {
    int checked = 0;
    for (QWidget* w : window->findChildren<QWidget*>()) {
      if (!w->isVisibleTo(window)) continue;
      const QString why = clipping(w);
      QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("%1 \"%2\" (%3 x %4) %5")
                                             .arg(w->objectName(), w->property("text").toString())
                                             .arg(w->width())
                                             .arg(w->height())
                                             .arg(why)));
      ++checked;
    }
    QVERIFY(checked > 0);
  }

 private slots:
  void initTestCase() {
    // the face the windows are measured for is installed and used
    QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("Liberation Sans"));
  }
  void cleanup() { ui_.stop(); }

  void mainWindow() {
    test::TempWorkingDir dir;
    ui_.start();
    everyTextFits(ui_.w.get());
    // the status line at its longest
    ui_.setField("shp", "1000");
    ui_.generate();
    QCOMPARE(ui_.status(), QString::fromStdString(statusInLanguage(kStatoFattoreForma)));
    everyTextFits(ui_.w.get());
    ui_.stop();
  }

  void dialogsAndGroupsWindow() {
    test::TempWorkingDir dir;
    ui_.start();
    ui_.w->findChild<QAction*>("setup")->trigger();
    everyTextFits(ui_.w->existingSetup());
    ui_.w->findChild<QAction*>("About")->trigger();
    everyTextFits(ui_.w->existingAbout());
    // the most groups
    ui_.setField("grp", "100");
    ui_.generate();
    ui_.click("Command1");
    everyTextFits(ui_.w->existingFinestra());
    ui_.stop();
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  useDialogFont(app);
  // In the language of the environment: the test runs in Italian and in
  // English (tests/ui/CMakeLists.txt).
  useUserLanguage(app);
  TextFitsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "text_fits_test.moc"
