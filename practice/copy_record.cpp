#include "copy_record.h"

#include <algorithm>

namespace tikora {

PracticeRecord practiceRecord(const CopyComparison& cmp, const PracticeSettings& settings,
                              std::string dateTimeUtc) {
  PracticeRecord record;
  record.dateTimeUtc = std::move(dateTimeUtc);
  record.settings = settings;
  const CopyScore& s = cmp.score;
  record.counts = {s.sent, s.correct, s.substituted, s.dropped, s.extra, s.groups, s.perfectGroups};
  record.errorRate = s.sent > 0 ? s.cer : 0;
  for (const Step& step : cmp.steps) {
    if (step.sent < 0) continue;
    const char32_t sent = cmp.sent.symbols[static_cast<std::size_t>(step.sent)];
    if (sent > 0x7F) continue;  // only the keyable characters are tallied
    const char c = static_cast<char>(sent);
    auto tally = std::find_if(record.characters.begin(), record.characters.end(),
                              [c](const CharacterTally& t) { return t.character == c; });
    if (tally == record.characters.end())
      tally = record.characters.insert(record.characters.end(), CharacterTally{c, 0, 0});
    ++tally->sent;
    tally->errors += step.kind != StepKind::match;
  }
  return record;
}

}  // namespace tikora
