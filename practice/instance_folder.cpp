/*
 * Marks a temporary folder as in use by holding an exclusive, non-blocking flock on a lock file
 * inside it, and sweeps a parent folder for such folders that no live program holds.
 * InstanceFolderLock keeps its descriptor open for as long as it lives. removeLeftoverFolders
 * takes the same lock before deleting, so it skips a folder whose owner still runs.
 */
#include "instance_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace tikora {
namespace {

constexpr char kLockName[] = "in-uso.lock";
// A folder without a lock is taken as left behind after this long.
constexpr qint64 kUnlockedAgeSeconds = 600;

int openLock(const QString& folder, int flags) {
  const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(kLockName));
  // O_NOFOLLOW refuses a lock file that is a symbolic link. Only lock passes O_CREAT, so the sweep
  // never creates lock files in the folders it inspects.
  return ::open(path.constData(), flags | O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0600);
}

}  // namespace

InstanceFolderLock::~InstanceFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

bool InstanceFolderLock::lock(const QString& folder) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = openLock(folder, O_CREAT);
  if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  return false;
}

int removeLeftoverFolders(const QString& parent, const QString& prefix) {
  int removed = 0;
  const QDir dir(parent);
  const QFileInfoList candidates = dir.entryInfoList({prefix + QStringLiteral("??????")},
                                                     QDir::Dirs | QDir::NoSymLinks | QDir::Hidden);
  const QDateTime oldest = QDateTime::currentDateTimeUtc().addSecs(-kUnlockedAgeSeconds);
  for (const QFileInfo& folder : candidates) {
    if (folder.fileName().size() != prefix.size() + 6 || folder.isSymLink()) continue;
    if (folder.ownerId() != ::getuid()) continue;
    const int fd = openLock(folder.absoluteFilePath(), 0);
    bool leftBehind = false;
    if (fd >= 0) {
      // Held for the whole removal, so that nobody takes the folder meanwhile.
      leftBehind = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    } else {
      leftBehind = folder.lastModified().toUTC() < oldest;
    }
    if (leftBehind && QDir(folder.absoluteFilePath()).removeRecursively()) ++removed;
    if (fd >= 0) ::close(fd);
  }
  return removed;
}

}  // namespace tikora
