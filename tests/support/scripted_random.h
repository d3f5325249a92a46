#pragma once

#include <cstddef>
#include <vector>

#include "random_source.h"

namespace tikora::test {

// Returns the given values in turn, then 0; counts the draws.
class ScriptedRandom : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<float> values = {}) : values_(std::move(values)) {}
  float next() override {
    const std::size_t k = draws++;
    return k < values_.size() ? values_[k] : 0.0f;
  }
  void seedFromClock() override { ++clockSeeds; }
  std::size_t draws = 0;
  int clockSeeds = 0;

 private:
  std::vector<float> values_;
};

}  // namespace tikora::test
