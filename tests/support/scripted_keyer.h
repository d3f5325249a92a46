#pragma once

#include <functional>
#include <optional>

#include "generator.h"

namespace tikora::test {

// A body keyer made of a test's own functions; an empty one does nothing
// (begin), counts no body (size) or keys nothing (key).
struct ScriptedKeyer final : BodyKeyer {
  std::function<void(const KeyingPlan&)> onBegin;
  std::function<std::optional<std::uint32_t>(const KeyingPlan&)> onSize;
  std::function<std::int64_t(SampleSink&, const KeyingPlan&)> onKey;

  void begin(const KeyingPlan& tones) override {
    if (onBegin) onBegin(tones);
  }
  std::optional<std::uint32_t> size(const KeyingPlan& plan) const override {
    return onSize ? onSize(plan) : std::optional<std::uint32_t>(0);
  }
  std::int64_t key(SampleSink& sink, const KeyingPlan& plan) override {
    return onKey ? onKey(sink, plan) : 0;
  }
};

}  // namespace tikora::test
