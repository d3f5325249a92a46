#include "alignment.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "alignment_side.h"

namespace tikora {
namespace {

using alignment::Box;
using alignment::makeSide;
using alignment::Side;

// An edit costs a unit. Among alignments of the least edits, these win in
// turn, each by an amount that all the later ones together never outweigh:
// - the one with the fewest pairs (a sent character and the copied one set
//   against it) where the copy's group begins or ends and the sent one does
//   not (split_ each), then the fewest where the sent group begins or ends
//   and the copy's does not (join_ each): a copied character is not taken
//   into another sent group than the one it was copied with when an
//   alignment of the same cost keeps it there;
// - the one that drops or adds the most characters as whole groups, so that
//   a group missed or added costs its characters and leaves its neighbours
//   matched (a whole group in one move costs group_ less per character);
// - the one with the most pairs, each pair costing pair_ less: two
//   substitutions rather than a character dropped and another added.
// These amounts of one path together stay within half a unit either way, so
// that they never change the number of edits. Each is the same walked
// forward or backward, so that the halves of the divide and conquer agree.
// They need more than 64 bits for texts of more than a few thousand
// characters: 128 then.
__extension__ using WideCost = __int128;
// The longest pair of texts (characters of both, and one) whose costs fit
// in 64 bits, well below kInf.
constexpr std::int64_t kMostNarrowLength = 2000;
// Row ranges this short are solved directly, remembering every move.
constexpr std::int32_t kDirectRows = 8;
// The longest pair of texts (characters of both, and one) whose alignment
// weighs every preference: its costs stay well below kInf of WideCost.
constexpr std::int64_t kMostWeighedLength = 1 << 18;

// Listed in the order that wins a tie.
enum Move : std::uint8_t { kStart, kDiagonal, kGroupUp, kUp, kGroupLeft, kLeft };

template <typename Cost>
class Aligner {
  static_assert(std::numeric_limits<Cost>::is_specialized);
  static constexpr Cost kInf = std::numeric_limits<Cost>::max() / 4;

 public:
  Aligner(const CopyText& sent, const CopyText& copy)
      : forwardSent_(makeSide(sent, false)),
        forwardCopy_(makeSide(copy, false)),
        backwardSent_(makeSide(sent, true)),
        backwardCopy_(makeSide(copy, true)),
        n_(sent.size()),
        m_(copy.size()) {
    // Beyond 262,144 characters the amounts would not fit: only the
    // whole groups are preferred then.
    const Cost length = Cost{n_} + m_ + 1;
    const bool fine = length <= kMostWeighedLength;
    // A path has fewer than `length` pairs and characters in whole groups,
    // and fewer than twice as many pair ends of either kind.
    pair_ = fine ? 1 : 0;
    group_ = fine ? length : 1;
    join_ = fine ? length * length + length : 0;
    split_ = fine ? (2 * length + 1) * join_ : 0;
    unit_ = 4 * (length + 1) * (fine ? split_ : group_);
  }

  std::vector<Step> run() {
    const std::int32_t difference = std::abs(n_ - m_);
    solve({0, n_, 0, m_}, difference + 16, true);
    return std::move(steps_);
  }

 private:
  // The number of edits of a cost: the nearest whole number of units.
  Cost edits(Cost cost) const { return (cost + unit_ / 2) / unit_; }
  // The cost of a group of `length` characters dropped or added in one move.
  Cost wholeGroup(std::int32_t length) const { return length * (unit_ - group_); }

  // Best costs from the box's top-left corner to every column of row
  // `lastRow`, visiting only cells that a path of at most `bound` edits across
  // the whole box can reach. With `moves`, records each cell's best move.
  // Also leaves in `groupRow_` the costs at the start row of the last group
  // of `a` begun in the box (kInf for all when none).
  void sweep(const Side& a, const Side& b, Box box, std::int32_t lastRow, Cost bound,
             std::vector<Cost>& out, std::vector<std::uint8_t>* moves) {
    const std::int32_t width = box.columns() + 1;
    const std::int32_t diagonal = box.rows() - box.columns();
    const Cost slack = std::max<Cost>(0, (bound - std::abs(diagonal)) / 2);
    const Cost low = std::min(0, diagonal) - slack;
    const Cost high = std::max(0, diagonal) + slack;
    for (auto* row : {&previous_, &current_, &saved_})
      if (static_cast<std::int32_t>(row->size()) < width) row->resize(width, kInf);
    if (moves) moves->assign(static_cast<std::size_t>(box.rows() + 1) * width, kStart);
    std::int32_t previousLow = 0, previousHigh = -1;
    std::int32_t savedRow = -1, savedLow = 0, savedHigh = -1;
    for (std::int32_t i = box.r0; i <= lastRow; ++i) {
      const std::int32_t d = i - box.r0;
      const auto lo = static_cast<std::int32_t>(std::max<Cost>(0, d - high));
      const auto hi = static_cast<std::int32_t>(std::min<Cost>(box.columns(), d - low));
      const std::int32_t groupStart = a.groupFrom[i] >= box.r0 ? a.groupFrom[i] : -1;
      const bool groupUp = groupStart >= 0 && groupStart == savedRow;
      const Cost groupDrop = wholeGroup(i - groupStart);
      // The cells beside the previous row's band read as unreached.
      if (previousLow > 0) previous_[previousLow - 1] = kInf;
      if (previousHigh + 1 < width) previous_[previousHigh + 1] = kInf;
      const Cost* const above = previous_.data();
      Cost* const here = current_.data();
      const char32_t* const copied = b.symbols.data() + box.c0 - 1;  // left of each column
      const std::int32_t* const copyGroup = b.groupFrom.data() + box.c0;
      const char32_t sentSymbol = d > 0 ? a.symbols[i - 1] : 0;
      // A pair's ends where a group of one text begins or ends alone.
      const std::uint8_t* const copyEdge = b.edge.data() + box.c0;
      const std::uint8_t sentEdgeBefore = d > 0 ? a.edge[i - 1] : 0, sentEdge = a.edge[i];
      // By the copy's end: the cost of a pair end where the sent text has
      // `sentEdge...` and the copy that end.
      const Cost before[2] = {sentEdgeBefore ? join_ : 0, sentEdgeBefore ? 0 : split_};
      const Cost after[2] = {sentEdge ? join_ : 0, sentEdge ? 0 : split_};
      const auto diagonalCost = [&](std::int32_t o) {
        return above[o - 1] + (sentSymbol == copied[o] ? -pair_ : unit_ - pair_) +
               before[copyEdge[o - 1]] + after[copyEdge[o]];
      };
      const auto groupLeftCost = [&](std::int32_t o) {
        const std::int32_t from = copyGroup[o] - box.c0;
        return from >= lo && from < o ? here[from] + wholeGroup(o - from) : kInf;
      };
      // First the moves from the row above, then those along the row.
      if (lo == 0) here[0] = d == 0 ? 0 : above[0] + unit_;
      if (d == 0)
        std::fill(here + std::max(lo, 1), here + hi + 1, kInf);
      else
        for (std::int32_t o = std::max(lo, 1); o <= hi; ++o)
          here[o] = std::min(diagonalCost(o), above[o] + unit_);
      if (groupUp)
        for (std::int32_t o = std::max(lo, savedLow); o <= std::min(hi, savedHigh); ++o)
          here[o] = std::min(here[o], saved_[o] + groupDrop);
      for (std::int32_t o = lo + 1; o <= hi; ++o)
        here[o] = std::min({here[o], here[o - 1] + unit_, groupLeftCost(o)});
      if (moves) {
        // The first move, in a fixed order, that gives the best cost.
        for (std::int32_t o = lo; o <= hi; ++o) {
          const bool up = d > 0, inSaved = groupUp && o >= savedLow && o <= savedHigh;
          const Cost candidates[] = {up && o > 0 ? diagonalCost(o) : kInf,
                                     inSaved ? saved_[o] + groupDrop : kInf,
                                     up ? above[o] + unit_ : kInf, o > lo ? groupLeftCost(o) : kInf,
                                     o > lo ? here[o - 1] + unit_ : kInf};
          Move move = kStart;
          for (int k = 0; k < 5 && move == kStart; ++k)
            if (candidates[k] == here[o] && here[o] < kInf) move = static_cast<Move>(kDiagonal + k);
          (*moves)[static_cast<std::size_t>(d) * width + o] = move;
        }
      }
      if (a.groupTo[i] >= 0) {
        std::copy(current_.begin() + lo, current_.begin() + hi + 1, saved_.begin() + lo);
        savedRow = i, savedLow = lo, savedHigh = hi;
      }
      std::swap(previous_, current_);
      previousLow = lo, previousHigh = hi;
    }
    out.assign(width, kInf);
    std::copy(previous_.begin() + previousLow, previous_.begin() + previousHigh + 1,
              out.begin() + previousLow);
    groupRow_.assign(width, kInf);
    if (savedRow >= 0)
      std::copy(saved_.begin() + savedLow, saved_.begin() + savedHigh + 1,
                groupRow_.begin() + savedLow);
  }

  // A row near the middle of the box where no sent group is cut, if one is
  // near enough; else the middle.
  std::int32_t splitRow(Box box) const {
    const std::int32_t middle = box.r0 + box.rows() / 2;
    for (std::int32_t off = 0; off <= box.rows() / 4; ++off)
      for (std::int32_t row : {middle - off, middle + off})
        if (row > box.r0 && row < box.r1 && forwardSent_.groupFrom[row] >= 0) return row;
    return middle;
  }

  // Splits the box at a row near its middle: the best path crosses that row
  // at some column, or, when the row cuts a sent group that lies in the box,
  // drops that whole group in one move at some column.
  void solve(Box box, Cost bound, bool guessed) {
    if (box.rows() <= kDirectRows) return direct(box);
    const std::int32_t mid = splitRow(box);
    const std::int32_t group = cutGroup(box, mid);
    const std::int32_t groupEnd = group >= 0 ? forwardSent_.groupTo[group] : -1;
    const Box mirrored{n_ - box.r1, n_ - box.r0, m_ - box.c1, m_ - box.c0};
    Cost best = kInf;
    std::int32_t column = 0;
    bool dropsGroup = false;
    for (;;) {
      sweep(forwardSent_, forwardCopy_, box, mid, bound, forward_, nullptr);
      forwardGroup_.swap(groupRow_);
      sweep(backwardSent_, backwardCopy_, mirrored, n_ - mid, bound, backward_, nullptr);
      best = kInf;
      for (std::int32_t o = 0; o <= box.columns(); ++o) {
        const std::int32_t back = box.columns() - o;
        if (const Cost total = forward_[o] + backward_[back]; total < best)
          best = total, column = o, dropsGroup = false;
        if (group < 0 || forwardGroup_[o] >= kInf || groupRow_[back] >= kInf) continue;
        const Cost whole = forwardGroup_[o] + wholeGroup(groupEnd - group) + groupRow_[back];
        if (whole <= best) best = whole, column = o, dropsGroup = true;
      }
      // A path of more edits than the bound may leave the band: widen it.
      // The band of as many edits as the best path found surely holds the
      // best path: go there at once when that is not much wider.
      if (!guessed || edits(best) <= bound || bound >= n_ + m_) break;
      bound = edits(best) <= 16 * bound ? edits(best) : 4 * bound;
    }
    const std::int32_t k = box.c0 + column;
    const std::int32_t back = box.columns() - column;
    // (The costs are taken before solving the halves, which sweep again.)
    if (!dropsGroup) {
      const Cost after = edits(backward_[back]);
      solve({box.r0, mid, box.c0, k}, edits(forward_[column]), false);
      solve({mid, box.r1, k, box.c1}, after, false);
      return;
    }
    const Cost after = edits(groupRow_[back]);
    solve({box.r0, group, box.c0, k}, edits(forwardGroup_[column]), false);
    for (std::int32_t s = group; s < groupEnd; ++s) steps_.push_back({StepKind::dropped, s, -1});
    solve({groupEnd, box.r1, k, box.c1}, after, false);
  }

  // The start of the sent group that row `row` cuts, when the whole group
  // lies in the box; else -1.
  std::int32_t cutGroup(Box box, std::int32_t row) const {
    if (forwardSent_.groupFrom[row] >= 0 || forwardSent_.groupTo[row] >= 0) return -1;
    std::int32_t start = row;
    while (start > box.r0 && forwardSent_.groupTo[start] < 0) --start;
    if (forwardSent_.groupTo[start] < 0 || forwardSent_.groupTo[start] > box.r1) return -1;
    return start;
  }

  void direct(Box box) {
    sweep(forwardSent_, forwardCopy_, box, box.r1, box.rows() + box.columns(), forward_, &moves_);
    const std::int32_t width = box.columns() + 1;
    std::vector<Step> piece;
    std::int32_t i = box.rows(), o = box.columns();
    const auto take = [&](StepKind kind, std::int32_t sent, std::int32_t copy) {
      piece.push_back({kind, sent, copy});
    };
    while (i > 0 || o > 0) {
      const std::int32_t r = box.r0 + i, c = box.c0 + o;
      switch (moves_[static_cast<std::size_t>(i) * width + o]) {
        case kDiagonal:
          take(forwardSent_.symbols[r - 1] == forwardCopy_.symbols[c - 1] ? StepKind::match
                                                                          : StepKind::substitution,
               r - 1, c - 1);
          --i, --o;
          break;
        case kUp:
          take(StepKind::dropped, r - 1, -1);
          --i;
          break;
        case kLeft:
          take(StepKind::extra, -1, c - 1);
          --o;
          break;
        case kGroupUp:
          for (std::int32_t s = r - 1; s >= forwardSent_.groupFrom[r]; --s)
            take(StepKind::dropped, s, -1);
          i = forwardSent_.groupFrom[r] - box.r0;
          break;
        case kGroupLeft:
          for (std::int32_t s = c - 1; s >= forwardCopy_.groupFrom[c]; --s)
            take(StepKind::extra, -1, s);
          o = forwardCopy_.groupFrom[c] - box.c0;
          break;
        default:
          std::abort();  // every cell but the corner is reached by some move
      }
    }
    steps_.insert(steps_.end(), piece.rbegin(), piece.rend());
  }

  Side forwardSent_, forwardCopy_, backwardSent_, backwardCopy_;
  std::int32_t n_, m_;
  Cost pair_, join_, group_, split_, unit_;
  std::vector<Cost> previous_, current_, saved_, forward_, backward_, groupRow_, forwardGroup_;
  std::vector<std::uint8_t> moves_;
  std::vector<Step> steps_;
};

}  // namespace

std::vector<Step> align(const CopyText& sent, const CopyText& copy) {
  if (std::int64_t{sent.size()} + copy.size() + 1 <= kMostNarrowLength)
    return Aligner<std::int64_t>(sent, copy).run();
  return Aligner<WideCost>(sent, copy).run();
}

}  // namespace tikora
