#pragma once

#include <QDialog>

#include "qt_services.h"
#include "registry.h"

class QLabel;
class QPushButton;

namespace tikora {

// The About dialog: title, version, notices, and a button that starts the
// system-information tool. OK, Enter, Esc and the close box destroy it.
class Infor final : public QDialog {
  Q_OBJECT

 public:
  Infor(Registry& registry, Launcher& launcher);

 protected:
  bool focusNextPrevChild(bool next) override;

 private:
  void Form_Load();
  void cmdSysInfo_Click();

  Registry& registry_;
  Launcher& launcher_;
  WidgetMessageBox messages_;
  QPushButton* cmdOK_;
  QLabel* picIcon_;
  QPushButton* cmdSysInfo_;
  QLabel* lblTitle_;
  QLabel* lblVersion_;
};

}  // namespace tikora
