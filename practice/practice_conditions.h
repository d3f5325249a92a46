#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "conditions/band_conditions.h"

namespace tikora {

// The band conditions the learner chose for an exercise: none, one of the
// presets, or values of one's own.
enum class ConditionsKind { None, Good, Medium, Hard, Custom };

struct PracticeConditions {
  ConditionsKind kind = ConditionsKind::None;
  // The values keyed (a preset's, or one's own); all off for None. The seed
  // is the exercise's, not the learner's choice: always 0 here.
  BandConditions band;
  bool operator==(const PracticeConditions&) const = default;
};

// How the history names a kind: nessuna, buona, media, difficile,
// personalizzate (the presets by tikora-gen's names for them).
std::string_view conditionsKindName(ConditionsKind kind);
std::optional<ConditionsKind> conditionsKindFromName(std::string_view name);

// The conditions of `kind` for an exercise at `cpm`: a preset's values,
// `custom` for Custom, none for None.
PracticeConditions practiceConditions(ConditionsKind kind, const BandConditions& custom,
                                      double cpm);

// The values as the history, the pending file and the CSV export keep them,
// one column each, empty for a condition that is off: signal-to-noise ratio,
// fading depth and period, second station's offset, level and speed, hand.
inline constexpr std::size_t kConditionColumns = 7;
using ConditionColumns = std::array<std::optional<double>, kConditionColumns>;
ConditionColumns conditionColumns(const BandConditions& band);
// The conditions of these columns; nothing when a condition has some of its
// values and not all.
std::optional<BandConditions> conditionsOfColumns(const ConditionColumns& columns);

}  // namespace tikora
