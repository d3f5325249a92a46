#include "sending_record.h"

#include <algorithm>

namespace tikora {

SendingRecord sendingRecord(const SendingScore& score, std::string target, std::string decoded,
                            std::string dateTimeUtc) {
  const CopyScore& s = score.comparison.score;
  return {std::move(dateTimeUtc),
          std::move(target),
          std::move(decoded),
          {s.sent, s.correct, s.substituted, s.dropped, s.extra, s.groups, s.perfectGroups},
          score.figures};
}

std::vector<SendingProgressRow> recentSendings(const std::vector<SendingRecord>& sendings,
                                               std::size_t count) {
  std::vector<SendingProgressRow> rows;
  for (auto it = sendings.rbegin(); it != sendings.rend() && rows.size() < count; ++it) {
    const SendingFigures& f = it->figures;
    SendingProgressRow row;
    row.date = it->dateTimeUtc.substr(0, 16);
    if (row.date.size() > 10 && row.date[10] == 'T') row.date[10] = ' ';
    row.accuracy = it->counts.sent > 0 ? static_cast<double>(it->counts.correct) /
                                             static_cast<double>(it->counts.sent)
                                       : 0;
    row.wpm = f.wpm;
    row.dashToDot = overDots(f.dashToDot, f.dashes, f.dots);
    row.elementSpacing = overDots(f.elementSpacing, f.elementGaps, f.dots);
    row.characterSpacing = overDots(f.characterSpacing, f.characterGaps, f.dots);
    row.wordSpacing = overDots(f.wordSpacing, f.wordGaps, f.dots);
    // Only the kinds that were sent at least twice say how steady the hand is.
    double sum = 0;
    int kinds = 0;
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
