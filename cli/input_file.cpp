/*
 * Reads the whole of a named file, or of standard input for "-", into a string, refusing anything
 * too long or not a regular file and setting the caller's error text on each failure.
 */
#include "input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "translation.h"

namespace tikora {

std::optional<std::string> readInput(const std::string& path, std::string& error) {
  const bool standardInput = path == "-";
  const std::string name = standardInput ? translated("InputFile", "lo standard input")
                                         : withArgs(translated("InputFile", "«%1»"), {path});
  std::FILE* file = stdin;
  if (!standardInput) {
    // Opened without waiting (a FIFO with no writer would block) and
    // refused unless it is a regular file: a FIFO, a device such as
    // /dev/zero or a folder is no text to read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat st {};
    // errno is read straight after the failing open or fstat, before close could change it.
    if (fd < 0 || ::fstat(fd, &st) != 0) {
      error = withArgs(translated("InputFile", "impossibile aprire %1: %2"),
                       {name, std::strerror(errno)});
      if (fd >= 0) ::close(fd);
      return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
      ::close(fd);
      error = withArgs(translated("InputFile",
                                  "%1 non è un file normale (è una cartella, una FIFO o un "
                                  "dispositivo)"),
                       {name});
      return std::nullopt;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // On success the FILE owns fd and the fclose below closes it; on failure fd is still to be
    // closed here.
    file = ::fdopen(fd, "rb");
    if (!file) {
      error = withArgs(translated("InputFile", "impossibile aprire %1: %2"),
                       {name, std::strerror(errno)});
      ::close(fd);
      return std::nullopt;
    }
  }
  std::string text;
  char buffer[8192];
  std::size_t got = 0;
  // The loop reads on only while the text is within the limit, so any longer input stops with more
  // than kMaxCopyTextBytes bytes held and is refused below without being read to its end.
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0 && text.size() <= kMaxCopyTextBytes)
    text.append(buffer, got);
  const bool failed = std::ferror(file) != 0;
  // errno is kept before fclose, which could overwrite it; standard input is never closed.
  const int code = errno;
  if (!standardInput) std::fclose(file);
  if (failed) {
    error = withArgs(translated("InputFile", "impossibile leggere %1: %2"),
                     {name, std::strerror(code)});
    return std::nullopt;
  }
  if (text.size() > kMaxCopyTextBytes) {
    error = withArgs(translated("InputFile", "%1 è troppo lungo (più di %2 KiB)"),
                     {name, std::to_string(kMaxCopyTextBytes / 1024)});
    return std::nullopt;
  }
  return text;
}

}  // namespace tikora
