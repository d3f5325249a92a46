/*
 * Sorts exercises into comparison buckets by their band conditions and sums exercises, sent
 * characters and errors per bucket. Each exercise lands in exactly five buckets, one from each
 * group: choice, noise range, fading, interference and hand. ConditionErrors accumulates one
 * record at a time, and rates() derives each bucket's rate from the sums when asked.
 */
#include "condition_errors.h"

namespace tikora {
namespace {

// The bounds of the noise ranges, in dB.
constexpr double kHighSnrDb = 10;
constexpr double kLowSnrDb = 3;

ConditionBucket choiceBucket(ConditionsKind kind) {
  switch (kind) {
    case ConditionsKind::Good:
      return ConditionBucket::ChoiceGood;
    case ConditionsKind::Medium:
      return ConditionBucket::ChoiceMedium;
    case ConditionsKind::Hard:
      return ConditionBucket::ChoiceHard;
    case ConditionsKind::Custom:
      return ConditionBucket::ChoiceCustom;
    case ConditionsKind::None:
      break;
  }
  // ConditionsKind::None, and any value the switch does not name, falls through to ChoiceNone.
  return ConditionBucket::ChoiceNone;
}

ConditionBucket noiseBucket(const std::optional<double>& snrDb) {
  if (!snrDb) return ConditionBucket::NoNoise;
  // Each range includes its lower bound: exactly 10 dB is SnrHigh, exactly 3 dB is SnrMiddle, 2.9
  // dB is SnrLow.
  if (*snrDb >= kHighSnrDb) return ConditionBucket::SnrHigh;
  if (*snrDb >= kLowSnrDb) return ConditionBucket::SnrMiddle;
  return ConditionBucket::SnrLow;
}

}  // namespace

std::vector<ConditionBucket> bucketsOf(const PracticeConditions& conditions) {
  const BandConditions& b = conditions.band;
  // A hand of 0 % and a fading of 0 dB key as a machine and a steady signal.
  const bool fading = b.fading && b.fading->depthDb > 0;
  const bool hand = b.handPercent && *b.handPercent > 0;
  return {choiceBucket(conditions.kind), noiseBucket(b.snrDb),
          fading ? ConditionBucket::WithFading : ConditionBucket::WithoutFading,
          b.interference ? ConditionBucket::WithInterference : ConditionBucket::WithoutInterference,
          hand ? ConditionBucket::WithHand : ConditionBucket::WithoutHand};
}

void ConditionErrors::add(const PracticeRecord& record) {
  for (ConditionBucket bucket : bucketsOf(record.settings.conditions)) {
    // The enum's value indexes buckets_ directly, which relies on kConditionBuckets counting up to
    // the last enumerator.
    ConditionErrorRate& b = buckets_[static_cast<std::size_t>(bucket)];
    ++b.exercises;
    b.sent += record.counts.sent;
    b.errors += record.counts.errors();
  }
}

std::vector<ConditionErrorRate> ConditionErrors::rates() const {
  std::vector<ConditionErrorRate> rates(buckets_.begin(), buckets_.end());
  for (std::size_t k = 0; k < rates.size(); ++k) {
    ConditionErrorRate& r = rates[k];
    r.bucket = static_cast<ConditionBucket>(k);
    // Example: 12 errors over 400 sent gives 0.03; a bucket with nothing sent reports 0 instead of
    // dividing by zero.
    r.rate = r.sent > 0 ? static_cast<double>(r.errors) / static_cast<double>(r.sent) : 0;
  }
  return rates;
}

std::vector<ConditionErrorRate> conditionErrorRates(const std::vector<PracticeRecord>& history) {
  ConditionErrors errors;
  for (const PracticeRecord& record : history) errors.add(record);
  return errors.rates();
}

}  // namespace tikora
