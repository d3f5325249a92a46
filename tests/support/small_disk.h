#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace tikora::test {

// A small tmpfs mounted on a fresh directory, to fill a disk for real. It
// needs the power to mount; reason() says why it could not be had.
class SmallDisk {
 public:
  explicit SmallDisk(std::size_t bytes);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  const std::string& reason() const { return reason_; }
  const std::filesystem::path& path() const { return path_; }
  bool resize(std::size_t bytes);

 private:
  std::filesystem::path path_;
  bool mounted_ = false;
  std::string reason_;
};

}  // namespace tikora::test
