#pragma once

#include <optional>
#include <string>

namespace tikora {

// The whole text of a file, or of standard input for "-". On failure, empty
// and `error` says why (in Italian). Files longer than kMaxInputBytes are
// refused: no exercise comes near that size.
inline constexpr std::size_t kMaxInputBytes = 64 * 1024;

std::optional<std::string> readInput(const std::string& path, std::string& error);

}  // namespace tikora
