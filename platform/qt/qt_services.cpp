#include "qt_services.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QProcess>
#include <filesystem>
#include <string_view>

#include "sysinfo.h"

namespace tikora {
namespace {

// The messages of the platform's code, translated as they are shown; each
// is that code's own text to the character.
constexpr const char* kContext = "tikora::WidgetMessageBox";
constexpr std::string_view kMessages[] = {QT_TRANSLATE_NOOP(
    "tikora::WidgetMessageBox", "Le informazioni sul sistema non sono disponibili in questa fase")};
static_assert(kMessages[0] == kSysInfoUnavailable);

QString shown(const std::string& text) {
  return QCoreApplication::translate(kContext, text.c_str());
}

}  // namespace

bool ProcessLauncher::start(const std::string& program) {
  return QProcess::startDetached(QString::fromStdString(program), {});
}

void WidgetMessageBox::show(const std::string& title, const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, shown(title), shown(text), QMessageBox::Ok, parent_);
  box.exec();
}

bool regularFileExists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace tikora
