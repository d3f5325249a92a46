#pragma once

#include <optional>
#include <string>

namespace tikora {

// Prints `text` on standard output and closes it. Nothing when every byte
// got there; else why not (the system's words for the error).
std::optional<std::string> printAndClose(const std::string& text);

}  // namespace tikora
