#pragma once

// Works the practice window as a learner does: finds its controls by name,
// sets up a lesson, starts an exercise, types a copy and checks it, and
// answers the questions the window asks.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <string>

#include "practice_program_services.h"
#include "practice_window.h"

namespace tikora::test {

class WindowDriver {
 public:
  // The program's services of the window open, which outlive it.
  std::unique_ptr<PracticeProgramServices> program;
  std::unique_ptr<PracticeWindow> w;

  template <typename T>
  T* find(const char* name) {
    T* child = w->findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr) qFatal("no widget %s", name);
    return child;
  }
  void open(const QString& dataFolder, std::optional<std::uint64_t> seed = 11) {
    w.reset();
    program = std::make_unique<PracticeProgramServices>(dataFolder);
    open(program->services(), seed);
  }
  // The window with services of the test's own (those of `program` but
  // for some).
  void open(PracticeServices services, std::optional<std::uint64_t> seed = 11) {
    w = std::make_unique<PracticeWindow>(std::move(services), seed);
    w->show();
  }
  // Koch lesson `lesson`, ten groups, a speed that generates quickly.
  void setUpLesson(int lesson = 5) {
    find<QComboBox>("caratteri")->setCurrentIndex(static_cast<int>(CharacterSetKind::Koch));
    find<QSpinBox>("lezione")->setValue(lesson);
    find<QSpinBox>("velocita")->setValue(200);
    find<QSpinBox>("effettiva")->setValue(150);
    find<QSpinBox>("gruppi")->setValue(10);
  }
  bool startExercise() {
    QTest::mouseClick(find<QPushButton>("inizia"), Qt::LeftButton);
    return !w->sentText().empty();
  }
  void type(const std::string& copy) {
    auto* box = find<QPlainTextEdit>("copia");
    box->setFocus();
    const QStringList lines = QString::fromStdString(copy).split(QLatin1Char('\n'));
    for (qsizetype k = 0; k < lines.size(); ++k) {
      if (k > 0) QTest::keyClick(box, Qt::Key_Return);
      QTest::keyClicks(box, lines[k]);
    }
  }
  void typeAndCheck(const std::string& copy) {
    type(copy);
    QTest::mouseClick(find<QPushButton>("verifica"), Qt::LeftButton);
  }
  QString status() { return find<QLabel>("stato")->text(); }
  // A file's bytes, empty when it cannot be read.
  static std::string readFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
  }
};

// Answers the next modal dialog the window opens with the button `pick`
// chooses, and tells its text; call before the action that opens it.
inline void answerNextDialog(std::function<QAbstractButton*(QMessageBox*)> pick, QString* text,
                             int tries = 500) {
  QTimer::singleShot(10, [pick, text, tries] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      if (tries > 0) answerNextDialog(pick, text, tries - 1);
      return;
    }
    if (text) *text = box->text();
    QAbstractButton* button = pick(box);
    if (button) button->click();
  });
}

inline std::function<QAbstractButton*(QMessageBox*)> standard(QMessageBox::StandardButton b) {
  return [b](QMessageBox* box) { return box->button(b); };
}

inline std::function<QAbstractButton*(QMessageBox*)> labelled(const QString& text) {
  return [text](QMessageBox* box) -> QAbstractButton* {
    for (QAbstractButton* b : box->buttons())
      if (b->text() == text) return b;
    return nullptr;
  };
}

}  // namespace tikora::test
