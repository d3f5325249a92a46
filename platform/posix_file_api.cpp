/*
 * Implements FileApi on raw descriptors. fail() records errno in lastError_ and returns false, so
 * every failing call can end in `|| fail()`.
 */
#include "posix_file_api.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "posix_io.h"

namespace tikora {

bool PosixFileApi::fail() {
  lastError_ = errno;
  return false;
}

FileHandle PosixFileApi::create(const std::string& name) {
  struct stat st {};
  // Only an existing regular file with no write bit for anyone is refused here; a missing file, or
  // another kind of file, goes on to openRegularFile().
  if (::lstat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
      (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    lastError_ = EACCES;
    return kInvalidHandle;
  }
  const int fd = openRegularFile(name, O_WRONLY | O_CREAT, st);
  if (fd < 0) {
    fail();
    return kInvalidHandle;
  }
  // Take the writer's lock before truncating, so that a file another writer
  // holds is left as it is.
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  // The zeroed start and length lock the whole file, and F_OFD_SETLK fails at once rather than
  // waiting.
  if (::fcntl(fd, F_OFD_SETLK, &lock) != 0 || ::ftruncate(fd, 0) != 0) {
    // errno is recorded before close(), which could change it.
    fail();
    ::close(fd);
    return kInvalidHandle;
  }
  return fd;
}

bool PosixFileApi::write(FileHandle handle, const void* data, std::size_t size) {
  return writeFully(handle, data, size) || fail();
}

bool PosixFileApi::writePieces(FileHandle handle, std::span<const Piece> pieces) {
  return writeFullyGathered(handle, pieces) || fail();
}

bool PosixFileApi::seekFromStart(FileHandle handle, std::int64_t offset) {
  if (::lseek(handle, static_cast<off_t>(offset), SEEK_SET) < 0) return fail();
  return true;
}

bool PosixFileApi::close(FileHandle handle) {
  if (::close(handle) != 0) return fail();
  return true;
}

bool PosixFileApi::remove(const std::string& name) { return removeRegularFile(name) || fail(); }

}  // namespace tikora
