#pragma once

#include <QString>

namespace tikora {

// Marks a running program's temporary folder as in use: a lock file inside
// it, locked (flock) for as long as this object lives. The kernel lets go of
// the lock when the program ends, however it ends.
class InstanceFolderLock {
 public:
  InstanceFolderLock() = default;
  ~InstanceFolderLock();
  InstanceFolderLock(const InstanceFolderLock&) = delete;
  InstanceFolderLock& operator=(const InstanceFolderLock&) = delete;

  // Takes the lock of `folder`; false when it cannot be had.
  bool lock(const QString& folder);

 private:
  int fd_ = -1;
};

// Removes the folders `prefix`XXXXXX in `parent` that earlier runs left
// behind: those whose lock can be taken now (their program has ended), and
// those without a lock file that nobody has changed for a while (left by a
// version that did not lock). A folder whose lock is held is in use and is
// left alone. Returns how many were removed.
int removeLeftoverFolders(const QString& parent, const QString& prefix);

}  // namespace tikora
