/*
 * Maps the conditions kinds to and from their Italian names, builds the conditions of an exercise
 * from a kind, and turns band conditions into seven optional columns and back. practiceConditions
 * looks a preset up by its kind's name, so these names are also the preset keys. conditionColumns
 * and conditionsOfColumns undo each other whenever fading and interference each have all of their
 * columns or none.
 */
#include "practice_conditions.h"

#include "conditions/band_choice.h"

namespace tikora {
namespace {

// Every kind, in enum order; conditionsKindFromName searches only these, so a kind left out could
// not be read back.
constexpr ConditionsKind kKinds[] = {ConditionsKind::None, ConditionsKind::Good,
                                     ConditionsKind::Medium, ConditionsKind::Hard,
                                     ConditionsKind::Custom};

}  // namespace

std::string_view conditionsKindName(ConditionsKind kind) {
  switch (kind) {
    case ConditionsKind::Good:
      return "buona";
    case ConditionsKind::Medium:
      return "media";
    case ConditionsKind::Hard:
      return "difficile";
    case ConditionsKind::Custom:
      return "personalizzate";
    case ConditionsKind::None:
      break;
  }
  // None breaks to here, as does any value outside the enum, so both give "nessuna".
  return "nessuna";
}

std::optional<ConditionsKind> conditionsKindFromName(std::string_view name) {
  for (ConditionsKind kind : kKinds)
    if (conditionsKindName(kind) == name) return kind;
  return std::nullopt;
}

PracticeConditions practiceConditions(ConditionsKind kind, const BandConditions& custom,
                                      double cpm) {
  PracticeConditions c{kind, {}};
  if (kind == ConditionsKind::Custom)
    c.band = custom;
  else if (kind != ConditionsKind::None)
    c.band = bandPreset(conditionsKindName(kind), cpm).value_or(BandConditions{});
  // Zeroed whatever the source held, so results compare equal regardless of seed.
  c.band.seed = 0;
  return c;
}

ConditionColumns conditionColumns(const BandConditions& band) {
  ConditionColumns columns;
  columns[0] = band.snrDb;
  if (band.fading) {
    columns[1] = band.fading->depthDb;
    columns[2] = band.fading->periodSeconds;
  }
  if (band.interference) {
    columns[3] = band.interference->offsetHz;
    columns[4] = band.interference->levelDb;
    columns[5] = band.interference->cpm;
  }
  columns[6] = band.handPercent;
  return columns;
}

std::optional<BandConditions> conditionsOfColumns(const ConditionColumns& c) {
  // True when every column of the group has a value or none does: fading depth given with its
  // period empty is 1 of 2, and is refused.
  const auto allOrNone = [&c](std::size_t first, std::size_t count) {
    std::size_t given = 0;
    for (std::size_t k = first; k < first + count; ++k) given += c[k] ? 1 : 0;
    return given == 0 || given == count;
  };
  if (!allOrNone(1, 2) || !allOrNone(3, 3)) return std::nullopt;
  BandConditions band;
  band.snrDb = c[0];
  if (c[1]) band.fading = FadingSettings{*c[1], *c[2]};
  if (c[3]) band.interference = InterferenceSettings{*c[3], *c[4], *c[5]};
  band.handPercent = c[6];
  return band;
}

}  // namespace tikora
