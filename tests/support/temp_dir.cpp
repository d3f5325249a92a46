/*
 * Makes a fresh temporary directory the working directory for one object's lifetime, and undoes
 * both changes in the destructor.
 */
#include "temp_dir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace tikora::test {

// The previous directory is taken in the initializer, before the working directory changes; a
// failed mkdtemp throws, so no object exists without a directory.
TempWorkingDir::TempWorkingDir() : previous_(std::filesystem::current_path()) {
  std::string pattern = (std::filesystem::temp_directory_path() / "tikora-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  std::filesystem::current_path(path_);
}

TempWorkingDir::~TempWorkingDir() {
  std::error_code ignored;
  // The previous directory is restored before removal, so the directory being removed is no longer
  // current.
  std::filesystem::current_path(previous_, ignored);
  // Gives the owner all permissions on the directory itself, so remove_all can enter and empty it
  // even if a test took them away.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace tikora::test
