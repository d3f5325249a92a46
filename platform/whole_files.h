#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tikora {

// Files written whole or not at all. Each file of a set is written under a
// temporary name beside its own and gets its name only when every file of
// the set is complete, so that a failure midway leaves what was there
// before as it was.

// The name `path` is written under: a hidden file in the same folder,
// ".NAME.parziale".
std::string temporaryName(const std::string& path);

// What stands in the way of putting a new file in `path`'s place.
enum class Obstacle {
  None,      // absent, or a regular file that may be replaced
  ReadOnly,  // a regular file whose permission bits let nobody write it
  Link,      // a symbolic link
  Folder,
  Special,  // a FIFO, a device, a socket
  Locked,   // a regular file another writer holds
  System,   // it cannot be looked at: `code` says why
};
struct PlaceCheck {
  Obstacle obstacle = Obstacle::None;
  std::int32_t code = 0;  // the system's error number for Obstacle::System
};
PlaceCheck checkPlace(const std::string& path);

struct PendingFile {
  std::string temporary;  // written, whole
  std::string name;       // the name it gets
};

// Whether keepAll() may put a file where a regular one already is.
enum class Existing { Keep, Replace };

// Gives every temporary its name, all or none: 0 when done, else the
// system's error number, with every name that had been given back to what
// it named before and every temporary removed. A name may only replace a
// regular file (EISDIR for a folder, EEXIST for anything else), never a
// read-only one (EACCES), and the new file takes the old one's permission
// bits; with Existing::Keep a name already taken fails with EEXIST.
// `failed`, when given, is set to the index of the file that failed.
std::int32_t keepAll(std::span<const PendingFile> files, Existing existing,
                     std::size_t* failed = nullptr);

// Removes the temporaries (regular files only).
void removeTemporaries(std::span<const PendingFile> files);

}  // namespace tikora
