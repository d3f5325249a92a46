/*
 * Finds the system-information tool through one of two registry values and starts it, or shows a
 * message when it cannot.
 */
#include "sysinfo.h"

namespace tikora {
namespace {

constexpr const char* kToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr const char* kToolValue = "PATH";
constexpr const char* kLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
constexpr const char* kLocationValue = "MSINFO";
constexpr const char* kToolFile = "\\MSINFO32.EXE";

bool findAndStart(Registry& registry, const std::function<bool(const std::string&)>& fileExists,
                  Launcher& launcher) {
  std::string path;
  // The first value holds the tool's full path, which is started without checking that it exists.
  if (GetKeyValue(registry, Registry::kLocalMachine, kToolKey, kToolValue, path))
    return launcher.start(path);
  // The second value holds a folder, so the file name is appended and checked before starting.
  if (GetKeyValue(registry, Registry::kLocalMachine, kLocationKey, kLocationValue, path) &&
      fileExists(path + kToolFile))
    return launcher.start(path + kToolFile);
  return false;
}

}  // namespace

void StartSysInfo(Registry& registry, const std::function<bool(const std::string&)>& fileExists,
                  Launcher& launcher, MessageBox& messages) {
  bool started = false;
  try {
    started = findAndStart(registry, fileExists, launcher);
  } catch (...) {
    started = false;
  }
  if (!started) messages.show("Tikora", kSysInfoUnavailable);
}

}  // namespace tikora
