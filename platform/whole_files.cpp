#include "whole_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "posix_io.h"

namespace tikora {
namespace {

constexpr char kPartial[] = ".parziale";

bool renamed(const std::string& from, const std::string& to, unsigned int flags) {
  return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags) == 0;
}

// Whether a writer other than this descriptor's holds the file.
bool lockedByAnother(int fd) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  return ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

// How a name was given to its file, so that it can be taken back.
enum class Given { Fresh, Exchanged, ForGood };

// Gives `file` its name: the old file, if any, ends under the temporary
// name when the file system can exchange the two.
std::int32_t give(const PendingFile& file, Existing existing, Given& how) {
  struct stat old {};
  const bool taken = ::lstat(file.name.c_str(), &old) == 0;
  if (taken && !S_ISREG(old.st_mode)) return S_ISDIR(old.st_mode) ? EISDIR : EEXIST;
  if (taken && existing == Existing::Replace) {
    if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return EACCES;  // kept read-only
    // The new file keeps the old one's permissions.
    if (::chmod(file.temporary.c_str(), old.st_mode & 07777) != 0) return errno;
    if (renamed(file.temporary, file.name, RENAME_EXCHANGE)) {
      how = Given::Exchanged;
      return 0;
    }
    if (errno == EINVAL) {  // no exchange here: a plain rename, for good
      how = Given::ForGood;
      return std::rename(file.temporary.c_str(), file.name.c_str()) == 0 ? 0 : errno;
    }
    if (errno != ENOENT) return errno;
  }
  how = Given::Fresh;
  if (renamed(file.temporary, file.name, RENAME_NOREPLACE)) return 0;
  if (errno != EINVAL) return errno;
  if (::lstat(file.name.c_str(), &old) == 0) return EEXIST;
  return std::rename(file.temporary.c_str(), file.name.c_str()) == 0 ? 0 : errno;
}

void takeBack(const PendingFile& file, Given how) {
  if (how == Given::Exchanged)
    renamed(file.temporary, file.name, RENAME_EXCHANGE);
  else if (how == Given::Fresh)
    std::rename(file.name.c_str(), file.temporary.c_str());
}

}  // namespace

std::string temporaryName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(0, start) + '.' + path.substr(start) + kPartial;
}

PlaceCheck checkPlace(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0)
    return errno == ENOENT ? PlaceCheck{} : PlaceCheck{Obstacle::System, errno};
  if (S_ISLNK(st.st_mode)) return {Obstacle::Link, ELOOP};
  if (S_ISDIR(st.st_mode)) return {Obstacle::Folder, EISDIR};
  if (!S_ISREG(st.st_mode)) return {Obstacle::Special, ENXIO};
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return {Obstacle::ReadOnly, EACCES};
  const int fd = openRegularFile(path, O_RDONLY, st);
  if (fd < 0) return errno == EACCES ? PlaceCheck{} : PlaceCheck{Obstacle::System, errno};
  const bool locked = lockedByAnother(fd);
  ::close(fd);
  return locked ? PlaceCheck{Obstacle::Locked, EAGAIN} : PlaceCheck{};
}

namespace {

// Flushes a written temporary to the disk: 0, else the system's error number.
std::int32_t synced(const std::string& temporary) {
  struct stat st {};
  const int fd = openRegularFile(temporary, O_RDONLY, st);
  if (fd < 0) return errno;
  const std::int32_t code = syncToDisk(fd) ? 0 : errno;
  ::close(fd);
  return code;
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

}  // namespace

std::int32_t keepAll(std::span<const PendingFile> files, Existing existing, std::size_t* failed) {
  // Every file is on the disk before any takes its name, so that a crash
  // leaves the old set or the new one, each file whole.
  for (std::size_t k = 0; k < files.size(); ++k) {
    if (const std::int32_t code = synced(files[k].temporary); code != 0) {
      if (failed) *failed = k;
      removeTemporaries(files);
      return code;
    }
  }
  std::vector<Given> given;
  std::int32_t code = 0;
  for (const PendingFile& file : files) {
    Given how = Given::Fresh;
    code = give(file, existing, how);
    if (code != 0) break;
    given.push_back(how);
  }
  if (code != 0) {
    if (failed) *failed = given.size();
    for (std::size_t k = given.size(); k-- > 0;) takeBack(files[k], given[k]);
  }
  // What is left under the temporary names is either unwanted or, after an
  // exchange, the file that was replaced.
  removeTemporaries(files);
  // The names given last.
  if (code == 0) {
    for (std::size_t k = 0; k < files.size(); ++k)
      if (k == 0 || folderOf(files[k].name) != folderOf(files[k - 1].name))
        syncFolderOf(files[k].name);
  }
  return code;
}

void removeTemporaries(std::span<const PendingFile> files) {
  for (const PendingFile& file : files) removeRegularFile(file.temporary);
}

}  // namespace tikora
