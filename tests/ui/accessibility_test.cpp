// What a screen reader gets from the windows, read through Qt's
// accessibility interfaces. (The offscreen platform has no assistive
// technology attached, so Qt delivers no change events here; what they would
// announce, the names and descriptions, is checked instead.)
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "dialog_font.h"
#include "finestra.h"
#include "player_strip.h"
#include "temp_dir.h"
#include "tikora_window.h"

using namespace tikora;

namespace {

QString name(QObject* o) {
  return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name);
}
QString description(QObject* o) {
  return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Description);
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<test::TempWorkingDir> dir_;
  std::unique_ptr<Tikora> w_;

  template <typename T = QWidget>
  T* child(const char* n) {
    return w_->findChild<T*>(QString::fromLatin1(n));
  }

  // Every control that can take the focus has a name to announce.
  static void everyStopIsNamed(QWidget* window) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
      if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(window)) continue;
      QVERIFY2(!name(w).isEmpty(), qPrintable(w->objectName()));
    }
  }

 private slots:
  void init() {
    dir_ = std::make_unique<test::TempWorkingDir>();
    w_ = std::make_unique<Tikora>([] {});
    w_->show();
  }
  void cleanup() {
    w_.reset();
    dir_.reset();
  }

  void fieldsCarryTheirUnits() {
    const struct {
      const char* field;
      const char* name;
      const char* unit;
    } fields[] = {{"cpm", "Velocità", "caratteri al minuto"},
                  {"grp", "Gruppi", "gruppi di cinque caratteri"},
                  {"frqz", "Frequenza", "hertz"},
                  {"shp", "Tempo di salita e discesa", "millisecondi"}};
    for (const auto& f : fields) {
      QCOMPARE(name(child(f.field)), QString::fromUtf8(f.name));
      QVERIFY(description(child(f.field)).contains(QString::fromUtf8(f.unit)));
    }
    QCOMPARE(name(child("trx")), QStringLiteral("Genera e trasmetti"));
    QCOMPARE(name(child("esci")), QStringLiteral("Esci"));
    QCOMPARE(name(child("Command1")), QStringLiteral("Visualizza gruppi"));
    everyStopIsNamed(w_.get());
  }

  void statusChangesAreAnnounced() {
    child<QLineEdit>("cpm")->setText("10");
    QTest::mouseClick(child<QPushButton>("trx"), Qt::LeftButton);
    QLabel* stato = child<QLabel>("stato");
    QCOMPARE(name(stato), QString::fromUtf8("Stato: velocità errata"));
    QCOMPARE(description(stato), QStringLiteral("Stato della generazione"));
  }

  void playerStripSaysWhatItIsDoing() {
    PlayerStrip* strip = w_->player();
    QCOMPARE(name(strip), QStringLiteral("Lettore dell'esercizio"));
    QVERIFY(description(strip).startsWith(QStringLiteral("Nessun esercizio caricato")));
    QTest::mouseClick(child<QPushButton>("trx"), Qt::LeftButton);
    QTRY_VERIFY(description(strip).startsWith(QStringLiteral("In riproduzione")));
    QTest::keyClick(strip, Qt::Key_Space);
    QTRY_VERIFY(description(strip).startsWith(QStringLiteral("In pausa")));
    everyStopIsNamed(strip);
    for (QWidget* part : strip->findChildren<QWidget*>())
      if (!qobject_cast<QLabel*>(part) || part->accessibleName().size())
        QVERIFY2(!name(part).isEmpty(), qPrintable(part->metaObject()->className()));
  }

  void groupsTextIsReadable() {
    QTest::mouseClick(child<QPushButton>("trx"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("Command1"), Qt::LeftButton);
    QLabel* gruppi = w_->existingFinestra()->gruppi();
    QCOMPARE(name(gruppi), QString::fromStdString(w_->shared().testogruppi));
    QCOMPARE(description(gruppi), QStringLiteral("Gruppi dell'ultimo esercizio"));
  }

  void dialogsAreNamed() {
    w_->findChild<QAction*>("setup")->trigger();
    QCOMPARE(name(w_->existingSetup()->findChild<QLineEdit*>("amp")), QStringLiteral("Ampiezza"));
    everyStopIsNamed(w_->existingSetup());
    w_->findChild<QAction*>("About")->trigger();
    everyStopIsNamed(w_->existingAbout());
    QCOMPARE(name(w_->existingAbout()->findChild<QLabel*>("picIcon")),
             QStringLiteral("Icona di Tikora"));
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  useDialogFont(app);
  AccessibilityTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "accessibility_test.moc"
