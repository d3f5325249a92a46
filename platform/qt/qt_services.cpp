#include "qt_services.h"

#include <QMessageBox>
#include <QProcess>
#include <filesystem>

namespace tikora {

bool ProcessLauncher::start(const std::string& program) {
  return QProcess::startDetached(QString::fromStdString(program), {});
}

void WidgetMessageBox::show(const std::string& title, const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text),
                  QMessageBox::Ok, parent_);
  box.exec();
}

bool regularFileExists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace tikora
