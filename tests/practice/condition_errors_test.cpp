#include "condition_errors.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "records.h"

namespace tikora {
namespace {

// An exercise of `sent` characters with `errors` of them wrong, under
// `kind` with these values.
PracticeRecord under(ConditionsKind kind, std::optional<double> snrDb, bool fading,
                     bool interference, std::optional<double> hand, std::int64_t sent,
                     std::int64_t errors) {
  PracticeRecord r = test::exercise(5, sent, errors);
  r.settings.conditions.kind = kind;
  BandConditions& b = r.settings.conditions.band;
  b.snrDb = snrDb;
  if (fading) b.fading = FadingSettings{8, 8};
  if (interference) b.interference = InterferenceSettings{400, -10, 100};
  b.handPercent = hand;
  return r;
}

// Each noise range's edges: +10 dB is the high range, +3 dB the middle one.
TEST(ConditionErrors, EachExerciseCountsInItsChoiceItsNoiseRangeAndEachCondition) {
  using K = ConditionsKind;
  using B = ConditionBucket;
  const std::vector<PracticeRecord> journal = {
      under(K::None, {}, false, false, {}, 100, 2),   // clean
      under(K::None, {}, false, false, {}, 50, 3),    // clean
      under(K::Good, 20, true, false, 5, 100, 5),     // buona
      under(K::Custom, 10, false, false, {}, 40, 4),  // noise alone, at the edge
      under(K::Medium, 9.5, true, true, 10, 60, 12),  // just below +10 dB
      under(K::Custom, 3, false, true, {}, 20, 6),    // the middle range's low edge
      under(K::Hard, 2.9, true, true, 15, 50, 25),    // below +3 dB
      under(K::Custom, {}, false, false, 0, 10, 1),   // a hand of 0 %: a machine
  };
  struct Expected {
    B bucket;
    std::int64_t exercises, sent, errors;
  };
  const Expected table[] = {
      {B::ChoiceNone, 2, 150, 5},
      {B::ChoiceGood, 1, 100, 5},
      {B::ChoiceMedium, 1, 60, 12},
      {B::ChoiceHard, 1, 50, 25},
      {B::ChoiceCustom, 3, 70, 11},
      {B::NoNoise, 3, 160, 6},
      {B::SnrHigh, 2, 140, 9},
      {B::SnrMiddle, 2, 80, 18},
      {B::SnrLow, 1, 50, 25},
      {B::WithoutFading, 5, 220, 16},
      {B::WithFading, 3, 210, 42},
      {B::WithoutInterference, 5, 300, 15},
      {B::WithInterference, 3, 130, 43},
      {B::WithoutHand, 5, 220, 16},
      {B::WithHand, 3, 210, 42},
  };
  const std::vector<ConditionErrorRate> rates = conditionErrorRates(journal);
  ASSERT_EQ(rates.size(), std::size(table));
  for (std::size_t k = 0; k < rates.size(); ++k) {
    const Expected& e = table[k];
    EXPECT_EQ(rates[k], (ConditionErrorRate{e.bucket, e.exercises, e.sent, e.errors,
                                            double(e.errors) / double(e.sent)}))
        << k;
  }
  // Every exercise is in one bucket of each kind of comparison.
  std::int64_t choices = 0;
  for (std::size_t k = 0; k <= static_cast<std::size_t>(B::ChoiceCustom); ++k)
    choices += rates[k].exercises;
  EXPECT_EQ(choices, static_cast<std::int64_t>(journal.size()));
}

// One exercise at a time gives what the whole journal gives; empty buckets
// have a rate of 0 and no exercises.
TEST(ConditionErrors, KeptUpToDateOneExerciseAtATime) {
  ConditionErrors errors;
  for (const ConditionErrorRate& r : errors.rates()) {
    EXPECT_EQ(r.exercises, 0);
    EXPECT_EQ(r.rate, 0);
  }
  const std::vector<PracticeRecord> journal = {
      under(ConditionsKind::Medium, 10, true, true, 10, 60, 6),
      under(ConditionsKind::None, {}, false, false, {}, 30, 0)};
  for (const PracticeRecord& r : journal) errors.add(r);
  EXPECT_EQ(errors.rates(), conditionErrorRates(journal));
}

}  // namespace
}  // namespace tikora
