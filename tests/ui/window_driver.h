#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "served_window.h"

namespace tikora::test {

// Starts the main window and works it as a user would; counts the ends of
// the program instead of ending it.
class WindowDriver {
 public:
  void start() {
    w = std::make_unique<ServedWindow>([this] { ++ends; });
    w->show();
  }
  void stop() {
    w.reset();
    ends = 0;
  }
  void click(const char* button) {
    QTest::mouseClick(w->findChild<QPushButton*>(button), Qt::LeftButton);
  }
  void generate() { click("trx"); }
  QString status() const { return w->findChild<QLabel*>("stato")->text(); }
  void setField(const char* name, const char* text) {
    w->findChild<QLineEdit*>(name)->setText(text);
  }

  std::unique_ptr<Tikora> w;
  int ends = 0;
};

}  // namespace tikora::test
