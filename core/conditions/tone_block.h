#pragma once

#include <cstdint>
#include <vector>

namespace tikora {

// One tone's share of a block: sample k is
// level(k) env[k] (a cos[k] + b sin[k]), where cos[k] and sin[k] are those of
// k omega.
struct ToneShare {
  const float* cos;
  const float* sin;
  float a;
  float b;
  const float* env;  // null where the envelope is 1 throughout
  // The level, taken as straight along each stretch of the block (see
  // kLevelStretch in block_mix.h): from[j] + step[j] (k - j kLevelStretch)
  // in stretch j. Null: 1 throughout.
  const float* from = nullptr;
  const float* step = nullptr;
};

// A sine tone of constant phase step, block after block under an envelope:
// sin((first + k) omega) = sin(first omega) cos(k omega) +
// cos(first omega) sin(k omega), from two tables of one block, so that a
// sample costs a few products and sums. The phase at each block's start
// moves on by a rotation, in double precision.
class ToneBlock {
 public:
  ToneBlock(double omega, int blockSamples);

  // x[k] = (from + k step) env[k] sin((first + k) omega) for k < n (n at
  // most the block length), `first` being the current block's first sample;
  // without an envelope (null), env[k] is 1.
  void put(float* x, const float* env, int n, float from, float step) const;
  // amplitude env[k] sin((first + k) omega), as a share of the block to mix.
  ToneShare share(float amplitude, const float* env) const;
  // On to the next block.
  void advance();

 private:
  std::vector<float> cos_;
  std::vector<float> sin_;
  double blockSin_;
  double blockCos_;
  double startSin_ = 0;  // sin and cos of the current block's first phase
  double startCos_ = 1;
};

}  // namespace tikora
