#pragma once

#include <optional>
#include <vector>

#include "koch.h"
#include "practice_record.h"

namespace tikora {

// The last lesson of the extended Koch order: after the 36 letters and
// digits come its punctuation and prosigns.
inline constexpr int kLastKochLesson = static_cast<int>(kExtendedKochOrder.size());

// Whether an exercise counts as passed for the next lesson: something was
// sent and at most 10 % of it went wrong.
bool passesLesson(const PracticeCounts& counts);

// The next Koch lesson to propose after the newest exercise of a history
// (oldest first): when the newest exercise is of Koch lesson N and it and the
// exercise of lesson N before it both pass, lesson N + 1, up to the last one.
// Exercises of other sets in between do not matter.
std::optional<int> proposedLesson(const std::vector<PracticeRecord>& history);

// The proposal worth making to a learner whose settings are `now`: none when
// they are already set to that lesson or a later one.
std::optional<int> proposalFor(std::optional<int> proposal, const PracticeSettings& now);

}  // namespace tikora
