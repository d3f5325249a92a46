#pragma once

#include <cstdint>
#include <optional>

#include "file_api.h"

namespace tikora {

// Remembers the error code of the first file operation that failed, so that
// a long run of writes can go on and still report what went wrong.
class FirstError {
 public:
  // Returns `ok`; on failure, keeps api.lastError() unless a code is kept.
  bool note(bool ok, const FileApi& api) {
    if (!ok && !code_) code_ = api.lastError();
    return ok;
  }
  // Keeps `code` unless a code is kept.
  void failed(std::int32_t code) {
    if (!code_) code_ = code;
  }
  const std::optional<std::int32_t>& code() const { return code_; }

 private:
  std::optional<std::int32_t> code_;
};

}  // namespace tikora
