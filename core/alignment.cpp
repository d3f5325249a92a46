#include "alignment.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <tuple>
#include <utility>

namespace tikora {
namespace {

// An edit costs kUnit; a whole group dropped or added in one move costs one
// less than its characters, so that such moves win every tie and never
// change the number of edits (there are fewer moves than kUnit).
using Cost = std::int64_t;
constexpr Cost kInf = std::numeric_limits<Cost>::max() / 4;
// Row ranges this short are solved directly, remembering every move.
constexpr std::int32_t kDirectRows = 8;

enum Move : std::uint8_t { kStart, kDiagonal, kUp, kLeft, kGroupUp, kGroupLeft };

// A text as the alignment walks it, forward or backward. Positions are the
// boundaries 0..n between its characters.
struct Side {
  std::u32string symbols;
  std::vector<std::int32_t> groupFrom;  // at the end of a group: its start; else -1
  std::vector<std::int32_t> groupTo;    // at the start of a group: its end; else -1
};

Side makeSide(const CopyText& text, bool backward) {
  const std::int32_t n = text.size();
  Side side{text.symbols, std::vector<std::int32_t>(n + 1, -1),
            std::vector<std::int32_t>(n + 1, -1)};
  if (backward) std::reverse(side.symbols.begin(), side.symbols.end());
  for (std::int32_t g = 0; g < text.groups(); ++g) {
    std::int32_t start = text.groupStarts[g];
    std::int32_t end = text.groupEnd(g);
    if (backward) std::tie(start, end) = std::pair(n - end, n - start);
    side.groupFrom[end] = start;
    side.groupTo[start] = end;
  }
  return side;
}

// Rows r0..r1 of one text against columns c0..c1 of the other.
struct Box {
  std::int32_t r0, r1, c0, c1;
  std::int32_t rows() const { return r1 - r0; }
  std::int32_t columns() const { return c1 - c0; }
};

class Aligner {
 public:
  Aligner(const CopyText& sent, const CopyText& copy)
      : forwardSent_(makeSide(sent, false)),
        forwardCopy_(makeSide(copy, false)),
        backwardSent_(makeSide(sent, true)),
        backwardCopy_(makeSide(copy, true)),
        unit_(sent.groups() + copy.groups() + 1),
        n_(sent.size()),
        m_(copy.size()) {}

  std::vector<Step> run() {
    const std::int32_t difference = std::abs(n_ - m_);
    solve({0, n_, 0, m_}, difference + 16, true);
    return std::move(steps_);
  }

 private:
  Cost edits(Cost cost) const { return (cost + unit_ - 1) / unit_; }

  // Best costs from the box's top-left corner to every column of row
  // `lastRow`, visiting only cells that a path of at most `bound` edits across
  // the whole box can reach. With `moves`, records each cell's best move.
  void sweep(const Side& a, const Side& b, Box box, std::int32_t lastRow, Cost bound,
             std::vector<Cost>& out, std::vector<std::uint8_t>* moves) {
    const std::int32_t width = box.columns() + 1;
    const std::int32_t diagonal = box.rows() - box.columns();
    const Cost slack = std::max<Cost>(0, (bound - std::abs(diagonal)) / 2);
    const Cost low = std::min(0, diagonal) - slack;
    const Cost high = std::max(0, diagonal) + slack;
    for (auto* row : {&previous_, &current_, &saved_})
      if (static_cast<std::int32_t>(row->size()) < width) row->resize(width);
    if (moves) moves->assign(static_cast<std::size_t>(box.rows() + 1) * width, kStart);
    std::int32_t previousLow = 0, previousHigh = -1;
    std::int32_t savedRow = -1, savedLow = 0, savedHigh = -1;
    for (std::int32_t i = box.r0; i <= lastRow; ++i) {
      const std::int32_t d = i - box.r0;
      const auto lo = static_cast<std::int32_t>(std::max<Cost>(0, d - high));
      const auto hi = static_cast<std::int32_t>(std::min<Cost>(box.columns(), d - low));
      const std::int32_t groupStart = a.groupFrom[i] >= box.r0 ? a.groupFrom[i] : -1;
      const bool groupUp = groupStart >= 0 && groupStart == savedRow;
      for (std::int32_t o = lo; o <= hi; ++o) {
        const std::int32_t j = box.c0 + o;
        Cost best = d == 0 && o == 0 ? 0 : kInf;
        Move move = kStart;
        const auto offer = [&](Cost cost, Move how) {
          if (cost < best) best = cost, move = how;
        };
        if (d > 0) {
          if (o - 1 >= previousLow && o - 1 <= previousHigh)
            offer(previous_[o - 1] + (a.symbols[i - 1] == b.symbols[j - 1] ? 0 : unit_), kDiagonal);
          if (groupUp && o >= savedLow && o <= savedHigh)
            offer(saved_[o] + (i - groupStart) * unit_ - 1, kGroupUp);
          if (o >= previousLow && o <= previousHigh) offer(previous_[o] + unit_, kUp);
        }
        if (const std::int32_t from = b.groupFrom[j]; from >= box.c0 + lo && from < j)
          offer(current_[from - box.c0] + (j - from) * unit_ - 1, kGroupLeft);
        if (o > lo) offer(current_[o - 1] + unit_, kLeft);
        current_[o] = best;
        if (moves) (*moves)[static_cast<std::size_t>(d) * width + o] = move;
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

  void solve(Box box, Cost bound, bool guessed) {
    if (box.rows() <= kDirectRows) return direct(box);
    const std::int32_t mid = splitRow(box);
    const Box mirrored{n_ - box.r1, n_ - box.r0, m_ - box.c1, m_ - box.c0};
    Cost best = kInf;
    std::int32_t column = 0;
    for (;;) {
      sweep(forwardSent_, forwardCopy_, box, mid, bound, forward_, nullptr);
      sweep(backwardSent_, backwardCopy_, mirrored, n_ - mid, bound, backward_, nullptr);
      best = kInf;
      for (std::int32_t o = 0; o <= box.columns(); ++o) {
        const Cost total = forward_[o] + backward_[box.columns() - o];
        if (total < best) best = total, column = o;
      }
      // A path of more edits than the bound may leave the band: widen it.
      if (!guessed || edits(best) <= bound || bound >= n_ + m_) break;
      bound = std::min<Cost>(2 * bound, n_ + m_);
    }
    const Cost before = edits(forward_[column]);
    const Cost after = edits(backward_[box.columns() - column]);
    const std::int32_t k = box.c0 + column;
    solve({box.r0, mid, box.c0, k}, before, false);
    solve({mid, box.r1, k, box.c1}, after, false);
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
  Cost unit_;
  std::int32_t n_, m_;
  std::vector<Cost> previous_, current_, saved_, forward_, backward_;
  std::vector<std::uint8_t> moves_;
  std::vector<Step> steps_;
};

}  // namespace

std::vector<Step> align(const CopyText& sent, const CopyText& copy) {
  return Aligner(sent, copy).run();
}

}  // namespace tikora
