#pragma once

#include <optional>
#include <string>

#include "copy_text.h"

namespace tikora {

// The whole text of a file, or of standard input for "-". On failure, empty
// and `error` says why (in Italian). Files longer than kMaxCopyTextBytes are
// refused, and so is anything but a regular file (standard input aside),
// without waiting on it.
std::optional<std::string> readInput(const std::string& path, std::string& error);

}  // namespace tikora
