/*
 * Decides when to suggest the next Koch lesson from a history ordered oldest first. proposedLesson
 * judges only the newest records of the current lesson, and proposalFor drops a suggestion the
 * present settings already reach.
 */
#include "lesson_proposal.h"

namespace tikora {

bool passesLesson(const PracticeCounts& counts) {
  // At most one error per ten characters sent: 3 errors over 30 pass, 4 do not; nothing sent never
  // passes.
  return counts.sent > 0 && counts.errors() * 10 <= counts.sent;
}

std::optional<int> proposedLesson(const std::vector<PracticeRecord>& history) {
  if (history.empty()) return std::nullopt;
  const CharacterSetChoice& newest = history.back().settings.characters;
  if (newest.kind != CharacterSetKind::Koch || newest.kochLesson >= kLastKochLesson) {
    return std::nullopt;
  }
  int passed = 0;
  // Records of other sets or lessons are skipped, and the two newest of this lesson must both
  // pass; a failure among them ends the search.
  for (auto record = history.rbegin(); record != history.rend() && passed < 2; ++record) {
    const CharacterSetChoice& set = record->settings.characters;
    if (set.kind != CharacterSetKind::Koch || set.kochLesson != newest.kochLesson) continue;
    if (!passesLesson(record->counts)) return std::nullopt;
    ++passed;
  }
  if (passed < 2) return std::nullopt;
  return newest.kochLesson + 1;
}

std::optional<int> proposalFor(std::optional<int> proposal, const PracticeSettings& now) {
  if (proposal && now.characters.kind == CharacterSetKind::Koch &&
      now.characters.kochLesson >= *proposal) {
    return std::nullopt;
  }
  return proposal;
}

}  // namespace tikora
