/*
 * Mounts a tmpfs of a chosen size on a fresh temporary directory, so a test can fill a real disk.
 * The constructor records in reason_ why it failed and leaves mounted_ false, and resize changes
 * the size of the mounted disk. The destructor unmounts only what was mounted, and removes only a
 * directory that was made.
 */
#include "small_disk.h"

#include <sys/mount.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace tikora::test {

SmallDisk::SmallDisk(std::size_t bytes) {
  std::string pattern = (std::filesystem::temp_directory_path() / "tikora-disk-XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX in place, so it needs the string's writable buffer; on
  // failure path_ stays empty and the destructor removes nothing.
  if (::mkdtemp(pattern.data()) == nullptr) {
    reason_ = "cannot make a directory to mount on";
    return;
  }
  path_ = pattern;
  // The tmpfs size option in bytes, e.g. 65536 gives "size=65536".
  const std::string options = "size=" + std::to_string(bytes);
  // If this fails, path_ is already set, so the destructor still removes the empty directory.
  if (::mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
    reason_ = std::string("mounting a small tmpfs needs the superuser's powers (") +
              std::strerror(errno) + ")";
    return;
  }
  mounted_ = true;
}

bool SmallDisk::resize(std::size_t bytes) {
  const std::string options = "size=" + std::to_string(bytes);
  // A remount keeps the files already written and only changes the limit; false when the kernel
  // refuses.
  return ::mount("tmpfs", path_.c_str(), "tmpfs", MS_REMOUNT, options.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
  // MNT_DETACH lets the unmount go through even while files on the disk are still open.
  if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
  std::error_code ignored;
  // The error_code form keeps a failed removal from throwing out of the destructor.
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace tikora::test
