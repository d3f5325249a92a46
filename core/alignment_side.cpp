/*
 * Builds the Side the aligner walks: the text's symbols, reversed when backward, with each group's
 * two boundaries linked and marked as edges.
 */
#include "alignment_side.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace tikora::alignment {

Side makeSide(const CopyText& text, bool backward) {
  const std::int32_t n = text.size();
  Side side{text.symbols, std::vector<std::int32_t>(n + 1, -1),
            std::vector<std::int32_t>(n + 1, -1), std::vector<std::uint8_t>(n + 1, 0)};
  if (backward) std::reverse(side.symbols.begin(), side.symbols.end());
  for (std::int32_t g = 0; g < text.groups(); ++g) {
    std::int32_t start = text.groupStarts[g];
    std::int32_t end = text.groupEnd(g);
    // Reversing maps boundary p to n - p, so a group [start, end) becomes [n - end, n - start).
    if (backward) std::tie(start, end) = std::pair(n - end, n - start);
    side.groupFrom[end] = start;
    side.groupTo[start] = end;
    side.edge[start] = side.edge[end] = 1;
  }
  side.edge[0] = side.edge[n] = 1;
  return side;
}

}  // namespace tikora::alignment
