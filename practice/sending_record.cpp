/*
 * Maps a SendingRecord onto the history's columns, builds a record from a score, and turns stored
 * sendings into progress-table rows. Each field pairs a column name with a lambda that returns a
 * reference into the record, so one list serves both binding and reading. The list is built once,
 * and its order is the column order.
 */
#include "sending_record.h"

#include <algorithm>

namespace tikora {
namespace {

// Wraps memberField so each entry needs only a column name and an accessor.
template <typename Member>
SendingField field(std::string_view column, Member m) {
  return memberField<SendingRecord, SendingRecord>(column, m);
}

// A kind of element or space: how many, their mean length and variation.
template <Steadiness SendingFigures::*Kind>
void steadiness(std::vector<SendingField>& f, std::string_view count, std::string_view ms,
                std::string_view variation) {
  // The pointer-to-member parameter picks which Steadiness of the figures the three columns read:
  // count, mean, variation, in that order.
  f.push_back(field(
      count, [](auto& r) -> auto& { return (r.figures.*Kind).count; }));
  f.push_back(field(
      ms, [](auto& r) -> auto& { return (r.figures.*Kind).meanMs; }));
  f.push_back(field(
      variation, [](auto& r) -> auto& { return (r.figures.*Kind).variation; }));
}

std::vector<SendingField> fields() {
  std::vector<SendingField> f = {
      field(
          "date_utc", [](auto& r) -> auto& { return r.dateTimeUtc; }),
      field(
          "target", [](auto& r) -> auto& { return r.target; }),
      field(
          "decoded", [](auto& r) -> auto& { return r.decoded; }),
      field(
          "sent", [](auto& r) -> auto& { return r.counts.sent; }),
      field(
          "correct", [](auto& r) -> auto& { return r.counts.correct; }),
      field(
          "substituted", [](auto& r) -> auto& { return r.counts.substituted; }),
      field(
          "dropped", [](auto& r) -> auto& { return r.counts.dropped; }),
      field(
          "extra", [](auto& r) -> auto& { return r.counts.extra; }),
      field(
          "group_count", [](auto& r) -> auto& { return r.counts.groups; }),
      field(
          "perfect_groups", [](auto& r) -> auto& { return r.counts.perfectGroups; }),
      field(
          "unit_ms", [](auto& r) -> auto& { return r.figures.unitMs; }),
      field(
          "wpm", [](auto& r) -> auto& { return r.figures.wpm; }),
      field(
          "cpm", [](auto& r) -> auto& { return r.figures.cpm; }),
      field(
          "dash_to_dot", [](auto& r) -> auto& { return r.figures.dashToDot; }),
      field(
          "element_spacing", [](auto& r) -> auto& { return r.figures.elementSpacing; }),
      field(
          "character_spacing", [](auto& r) -> auto& { return r.figures.characterSpacing; }),
      field(
          "word_spacing", [](auto& r) -> auto& { return r.figures.wordSpacing; })};
  // These columns come after the seventeen above, so the table lists the steadiness groups last,
  // dots first.
  steadiness<&SendingFigures::dots>(f, "dot_count", "dot_ms", "dot_variation");
  steadiness<&SendingFigures::dashes>(f, "dash_count", "dash_ms", "dash_variation");
  steadiness<&SendingFigures::elementGaps>(f, "element_gap_count", "element_gap_ms",
                                           "element_gap_variation");
  steadiness<&SendingFigures::characterGaps>(f, "character_gap_count", "character_gap_ms",
                                             "character_gap_variation");
  steadiness<&SendingFigures::wordGaps>(f, "word_gap_count", "word_gap_ms", "word_gap_variation");
  return f;
}

}  // namespace

const std::vector<SendingField>& sendingFields() {
  // A function-local static builds the list once, on first use, and C++ makes that initialization
  // thread-safe.
  static const std::vector<SendingField> list = fields();
  return list;
}

SendingRecord sendingRecord(const SendingScore& score, std::string target, std::string decoded,
                            std::string dateTimeUtc) {
  const CopyScore& s = score.comparison.score;
  // The counts are copied one by one from the comparison's CopyScore, in PracticeCounts'
  // declaration order.
  return {std::move(dateTimeUtc),
          std::move(target),
          std::move(decoded),
          {s.sent, s.correct, s.substituted, s.dropped, s.extra, s.groups, s.perfectGroups},
          score.figures};
}

std::vector<SendingProgressRow> recentSendings(const std::vector<SendingRecord>& sendings,
                                               std::size_t count) {
  std::vector<SendingProgressRow> rows;
  // Walks from the back, so the newest comes first, and stops at count rows or at the start of the
  // list.
  for (auto it = sendings.rbegin(); it != sendings.rend() && rows.size() < count; ++it) {
    const SendingFigures& f = it->figures;
    SendingProgressRow row;
    // Keeps YYYY-MM-DDTHH:MM and turns the T into a space; a shorter string is kept as it is.
    row.date = it->dateTimeUtc.substr(0, 16);
    if (row.date.size() > 10 && row.date[10] == 'T') row.date[10] = ' ';
    // A sending with nothing sent scores 0 rather than dividing by zero.
    row.accuracy = it->counts.sent > 0 ? static_cast<double>(it->counts.correct) /
                                             static_cast<double>(it->counts.sent)
                                       : 0;
    row.wpm = f.wpm;
    // overDots hides a ratio when its kind or the dots were never keyed.
    row.dashToDot = overDots(f.dashToDot, f.dashes, f.dots);
    row.elementSpacing = overDots(f.elementSpacing, f.elementGaps, f.dots);
    row.characterSpacing = overDots(f.characterSpacing, f.characterGaps, f.dots);
    row.wordSpacing = overDots(f.wordSpacing, f.wordGaps, f.dots);
    // Only the kinds that were sent at least twice say how steady the hand is.
    double sum = 0;
    int kinds = 0;
    // Word spaces stay out of this mean; with dots at 0.1 and dashes at 0.2 and the other kinds
    // under two each, the result is 0.15.
    for (const Steadiness* s : {&f.dots, &f.dashes, &f.elementGaps, &f.characterGaps}) {
      if (s->count < 2) continue;
      sum += s->variation;
      ++kinds;
    }
    row.steadiness = kinds > 0 ? sum / kinds : 0;
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace tikora
