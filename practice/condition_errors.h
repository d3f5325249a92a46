#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "practice_record.h"

namespace tikora {

// The groups of exercises the progress page compares, each by one side of
// the band conditions they were keyed under.
enum class ConditionBucket {
  // by the learner's choice
  ChoiceNone,
  ChoiceGood,
  ChoiceMedium,
  ChoiceHard,
  ChoiceCustom,
  // by the signal-to-noise ratio
  NoNoise,    // no noise at all
  SnrHigh,    // +10 dB and above
  SnrMiddle,  // from +3 dB up to +10 dB
  SnrLow,     // below +3 dB
  // by each of the other conditions, without then with it
  WithoutFading,
  WithFading,
  WithoutInterference,
  WithInterference,
  WithoutHand,
  WithHand,
};
inline constexpr std::size_t kConditionBuckets =
    static_cast<std::size_t>(ConditionBucket::WithHand) + 1;

// The error rate of the exercises of one bucket: every error over every
// character sent, so that a long exercise weighs more than a short one.
struct ConditionErrorRate {
  ConditionBucket bucket = ConditionBucket::ChoiceNone;
  std::int64_t exercises = 0;
  std::int64_t sent = 0;
  std::int64_t errors = 0;
  double rate = 0;  // errors / sent, 0 when nothing was sent
  bool operator==(const ConditionErrorRate&) const = default;
};

// The buckets an exercise under these conditions counts in: its choice, its
// noise range, and with or without each other condition.
std::vector<ConditionBucket> bucketsOf(const PracticeConditions& conditions);

// The error rates per bucket kept up to date one exercise at a time.
class ConditionErrors {
 public:
  void add(const PracticeRecord& record);
  // Every bucket, in the order of ConditionBucket, empty ones too.
  std::vector<ConditionErrorRate> rates() const;

 private:
  std::array<ConditionErrorRate, kConditionBuckets> buckets_{};
};

// The same over a history.
std::vector<ConditionErrorRate> conditionErrorRates(const std::vector<PracticeRecord>& history);

}  // namespace tikora
