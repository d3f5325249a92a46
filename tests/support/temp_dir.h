#pragma once

#include <filesystem>

namespace tikora::test {

// A fresh temporary directory that is the working directory for the life of
// the object; the previous one is restored and the directory removed after.
class TempWorkingDir {
 public:
  TempWorkingDir();
  ~TempWorkingDir();
  TempWorkingDir(const TempWorkingDir&) = delete;
  TempWorkingDir& operator=(const TempWorkingDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

}  // namespace tikora::test
