#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <span>
#include <string>

#include "file_api.h"

namespace tikora {

// Writes all `size` bytes to a descriptor, resuming after partial writes and
// interruptions. On failure errno tells why.
bool writeFully(int fd, const void* data, std::size_t size);

// The same for several runs of bytes, gathered into as few system calls as
// the system allows.
bool writeFullyGathered(int fd, std::span<const Piece> pieces);

// Opens `name` only when it is a regular file: never through a symbolic link,
// and without waiting on a FIFO or a device. With O_CREAT in `flags` an absent
// file is created anew (mode 0666 less the umask). On success `st` describes
// the open file; on failure the result is -1 and errno tells why: ELOOP for a
// symbolic link, EISDIR for a directory, ENXIO for any other kind of file.
int openRegularFile(const std::string& name, int flags, struct stat& st);

// Deletes `name` when it is a regular file; anything else is left alone.
bool removeRegularFile(const std::string& name);

// Flushes what was written to an open file or folder to the disk (fsync);
// false, with errno set, when it cannot. Before each flush the watch, when
// one is set, is told the descriptor: tests see what is flushed, and when.
bool syncToDisk(int fd);
void watchDiskSyncs(void (*watch)(int fd));
// Flushes the folder `path` is in, so that a rename in it lasts.
bool syncFolderOf(const std::string& path);

}  // namespace tikora
