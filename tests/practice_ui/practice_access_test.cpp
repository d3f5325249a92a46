// The practice window from the keyboard and a screen reader's side, at 200 %
// scaling (the test runs with QT_SCALE_FACTOR=2).
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "player_strip.h"
#include "practice_program_services.h"
#include "practice_window.h"
#include "ui_language.h"
#include "window_place.h"

using namespace tikora;

// The access key of the label that leads to `buddy`, in the language shown.
Qt::Key accessKeyTo(QWidget* buddy) {
  for (QLabel* label : buddy->window()->findChildren<QLabel*>()) {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("&([^&])")).match(label->text());
    if (label->buddy() == buddy && m.hasMatch())
      return static_cast<Qt::Key>(m.captured(1).toUpper().at(0).unicode());
  }
  return Qt::Key_unknown;
}

class PracticeAccessTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir home_;
  std::unique_ptr<PracticeProgramServices> services_;
  std::unique_ptr<PracticeWindow> w_;

  QStringList focusChain(int steps) {
    QStringList names;
    for (int k = 0; k < steps; ++k) {
      names << QApplication::focusWidget()->objectName();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return names;
  }

 private slots:
  void initTestCase() {
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath("config")));
  }
  void init() {
    services_ = std::make_unique<PracticeProgramServices>(home_.filePath("dati"));
    w_ = std::make_unique<PracticeWindow>(services_->services(), 3);
    w_->show();
    QApplication::setActiveWindow(w_.get());
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
  }
  void cleanup() { w_.reset(); }

  // Tab goes through the settings, then start, player, copy and check, in
  // the order they are read; disabled fields are passed over.
  void focusFollowsTheReadingOrder() {
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("caratteri"));
    QCOMPARE(focusChain(14),
             (QStringList{"caratteri", "lezione", "materiale", "velocita", "effettiva", "gruppi",
                          "frequenza", "salita", "condizioni", "adattivi", "aMente", "inizia",
                          "lettore", "copia"}));
  }

  // Every access key is used once, and each takes the learner to its field.
  void accessKeysAreUniqueAndWork() {
    const QRegularExpression mnemonic(QStringLiteral("&([^&])"));
    QStringList texts;
    for (QLabel* l : w_->findChildren<QLabel*>()) texts << l->text();
    for (QAbstractButton* b : w_->findChildren<QAbstractButton*>()) texts << b->text();
    auto* tabs = w_->findChild<QTabWidget*>("schede");
    for (int k = 0; k < tabs->count(); ++k) texts << tabs->tabText(k);
    for (QAction* a : w_->menuBar()->actions()) texts << a->text();
    QSet<QString> keys;
    for (const QString& text : texts) {
      const QRegularExpressionMatch m = mnemonic.match(text);
      if (!m.hasMatch()) continue;
      const QString key = m.captured(1).toLower();
      QVERIFY2(!keys.contains(key), qPrintable(QStringLiteral("%1 used twice").arg(key)));
      keys.insert(key);
    }
    QVERIFY(keys.size() >= 12);
    // (Alt+C and Alt+G in Italian, whose labels are "&Copia:" and "&Gruppi:")
    auto* copy = w_->findChild<QPlainTextEdit*>("copia");
    QTest::keyClick(w_.get(), accessKeyTo(copy), Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), copy);
    QTest::keyClick(w_.get(), accessKeyTo(w_->findChild<QWidget*>("gruppi")), Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("gruppi"));
  }

  // A screen reader has a name for every control the keyboard reaches.
  void everyControlHasAName() {
    for (QWidget* widget : w_->findChildren<QWidget*>()) {
      if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(w_.get())) continue;
      // Inner parts that stand for their control: the viewport of a box, the
      // edit line of a spin box.
      QWidget* owner = widget->parentWidget();
      if (qobject_cast<QAbstractScrollArea*>(owner) || qobject_cast<QAbstractSpinBox*>(owner))
        continue;
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
      QVERIFY(a != nullptr);
      QVERIFY2(!a->text(QAccessible::Name).isEmpty(),
               qPrintable(widget->metaObject()->className() + QStringLiteral(" ") +
                          widget->objectName()));
    }
  }

  // On a 1920 x 1080 screen at 200 % the window fits, and at that size no
  // label or button is smaller than it needs to be.
  void fitsAndNothingIsClippedAt200Percent() {
    const QSize screen(1920 / 2, 1080 / 2);
    QVERIFY2(w_->minimumSizeHint().width() <= screen.width() &&
                 w_->minimumSizeHint().height() <= screen.height(),
             qPrintable(QStringLiteral("%1x%2")
                            .arg(w_->minimumSizeHint().width())
                            .arg(w_->minimumSizeHint().height())));
    w_->resize(screen);
    auto* player = w_->findChild<PlayerStrip*>("lettore");
    QVERIFY(player->width() >= player->minimumWidth());
    auto* tabs = w_->findChild<QTabWidget*>("schede");
    for (int page = 0; page < tabs->count(); ++page) {
      tabs->setCurrentIndex(page);
      QCoreApplication::processEvents();
      for (QWidget* widget : tabs->currentWidget()->findChildren<QWidget*>()) {
        if (!widget->isVisible()) continue;
        if (!qobject_cast<QLabel*>(widget) && !qobject_cast<QAbstractButton*>(widget)) continue;
        // The player strip places its own controls within its minimum size.
        if (qobject_cast<PlayerStrip*>(widget->parentWidget())) continue;
        const QSize need = widget->minimumSizeHint();
        QVERIFY2(widget->width() >= need.width() && widget->height() >= need.height(),
                 qPrintable(widget->metaObject()->className() + QStringLiteral(" ") +
                            widget->objectName() + QStringLiteral(" ") +
                            (qobject_cast<QLabel*>(widget) ? qobject_cast<QLabel*>(widget)->text()
                                                           : QString())));
      }
    }
  }

  // A 1366 x 768 screen at 200 % has room for the settings and the copy
  // box, not for the result beside them: a check brings the result into
  // view.
  void aCheckBringsTheResultIntoView() {
    w_->setGeometry(firstPlace(QRect(0, 0, 1366 / 2, (768 - 32) / 2)));
    QCoreApplication::processEvents();
    auto* area = qobject_cast<QScrollArea*>(w_->findChild<QTabWidget*>("schede")->widget(0));
    auto* summary = w_->findChild<QLabel*>("sintesi");
    const auto inView = [area](QWidget* widget) {
      const QRect where(widget->mapTo(area->viewport(), QPoint()), widget->size());
      return area->viewport()->rect().contains(where);
    };
    QTest::mouseClick(w_->findChild<QPushButton*>("inizia"), Qt::LeftButton);
    QVERIFY(!w_->sentText().empty());
    QVERIFY(area->verticalScrollBar()->maximum() > 0);
    QTest::keyClicks(w_->findChild<QPlainTextEdit*>("copia"), QStringLiteral("KMRSU"));
    QTest::mouseClick(w_->findChild<QPushButton*>("verifica"), Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(!summary->text().isEmpty());
    QVERIFY(inView(summary));
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // In the language of the environment: the test also runs in English
  // (tests/practice_ui/CMakeLists.txt).
  useUserLanguage(app);
  PracticeAccessTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "practice_access_test.moc"
