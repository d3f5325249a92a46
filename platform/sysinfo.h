#pragma once

#include <functional>
#include <string>

#include "registry.h"

namespace tikora {

// Starts a program by its path, directly (no shell), without waiting for it.
class Launcher {
 public:
  virtual ~Launcher() = default;
  virtual bool start(const std::string& program) = 0;
};

// A message box with one OK button and no icon; returns when it is closed.
class MessageBox {
 public:
  virtual ~MessageBox() = default;
  virtual void show(const std::string& title, const std::string& text) = 0;
};

inline constexpr const char* kSysInfoUnavailable =
    "Le informazioni sul sistema non sono disponibili in questa fase";

// Starts the system-information tool found through the registry, or says
// in a message box that it is not available.
void StartSysInfo(Registry& registry, const std::function<bool(const std::string&)>& fileExists,
                  Launcher& launcher, MessageBox& messages);

}  // namespace tikora
