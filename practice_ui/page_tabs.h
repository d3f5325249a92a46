#pragma once

#include <QTabBar>
#include <QTabWidget>

namespace tikora {

// The practice window's page tabs, whose tabs tell a screen reader which
// of them is selected (Qt's own tab bar says only which has the focus).
class PageTabBar final : public QTabBar {
  Q_OBJECT

 public:
  explicit PageTabBar(QWidget* parent = nullptr);
};

class PageTabs final : public QTabWidget {
  Q_OBJECT

 public:
  explicit PageTabs(QWidget* parent = nullptr);
};

}  // namespace tikora
