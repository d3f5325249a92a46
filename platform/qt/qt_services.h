#pragma once

#include "sysinfo.h"

class QWidget;

namespace tikora {

// Starts programs with QProcess, detached and without a shell.
class ProcessLauncher final : public Launcher {
 public:
  bool start(const std::string& program) override;
};

// A modal QMessageBox over `parent` with an OK button and no icon.
class WidgetMessageBox final : public MessageBox {
 public:
  explicit WidgetMessageBox(QWidget* parent) : parent_(parent) {}
  void show(const std::string& title, const std::string& text) override;

 private:
  QWidget* parent_;
};

// Whether a regular file exists at `path`.
bool regularFileExists(const std::string& path);

}  // namespace tikora
