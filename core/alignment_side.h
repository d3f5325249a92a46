#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "copy_text.h"

// The texts and boxes the aligner (alignment.cpp) works on.
namespace tikora::alignment {

// A text as the alignment walks it, forward or backward. Positions are the
// boundaries 0..n between its characters.
struct Side {
  std::u32string symbols;
  std::vector<std::int32_t> groupFrom;  // at the end of a group: its start; else -1
  std::vector<std::int32_t> groupTo;    // at the start of a group: its end; else -1
  std::vector<std::uint8_t> edge;       // 1 where a group begins or ends; else 0
};

// `text` walked forward, or backward (reversed, with its groups' ends
// mirrored).
Side makeSide(const CopyText& text, bool backward);

// Rows r0..r1 of one text against columns c0..c1 of the other.
struct Box {
  std::int32_t r0, r1, c0, c1;
  std::int32_t rows() const { return r1 - r0; }
  std::int32_t columns() const { return c1 - c0; }
};

}  // namespace tikora::alignment
