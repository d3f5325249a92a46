/*
 * Prints text on standard output and closes it, returning the system's error text if the write or
 * the close fails.
 */
#include "standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace tikora {

std::optional<std::string> printAndClose(const std::string& text) {
  errno = 0;
  std::cout << text << std::flush;
  int error = std::cout.fail() ? errno : 0;
  const bool closed = std::fclose(stdout) == 0;
  if (closed && !std::cout.fail()) return std::nullopt;
  if (error == 0 && !closed) error = errno;
  // Falls back to a fixed message when the failure left errno at zero.
  return error != 0 ? std::strerror(error) : "write error";
}

}  // namespace tikora
