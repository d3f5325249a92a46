#pragma once

#include <cstdint>

namespace tikora {

// How an operation ended: done, or the problem that kept it from being done.
// `Problem` is an enumeration of the operation's own reasons whose None means
// done; `code` is the system's error number when the problem came with one.
// Whoever shows the outcome turns it into words (each operation has its
// message function next to its Problem).
template <typename Problem>
struct Outcome {
  Problem problem = Problem::None;
  std::int32_t code = 0;

  bool ok() const { return problem == Problem::None; }
  bool operator==(const Outcome&) const = default;
};

}  // namespace tikora
