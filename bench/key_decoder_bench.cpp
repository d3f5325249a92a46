// Decoding ten minutes of hand keying (random groups at 25 wpm with 15 %
// jitter and a slow drift, key events one by one as the page gives them),
// against the ten minutes it lasts: the decoder must keep up with a large
// margin, under 1 % of the time.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "key_decoder.h"
#include "keying.h"

namespace {

std::vector<tikora::test::KeyEdge> tenMinutes() {
  const double unit = tikora::test::engineUnitMs(tikora::test::cpmOfWpm(25));
  std::vector<tikora::test::KeyEdge> edges;
  for (std::uint32_t seed = 1; edges.empty() || edges.back().ms < 600000; ++seed) {
    const double start = edges.empty() ? 0 : edges.back().ms + 7 * unit;
    const std::string text = tikora::test::randomGroups(10, seed);
    for (auto edge : tikora::test::keyingOf(text, unit, {0.15, 0.2, seed})) {
      edges.push_back({start + edge.ms, edge.down});
    }
  }
  return edges;
}

void BM_DecodeTenMinutesOfKeying(benchmark::State& state) {
  const std::vector<tikora::test::KeyEdge> edges = tenMinutes();
  std::size_t characters = 0;
  for (auto _ : state) {
    tikora::KeyDecoder decoder;
    for (const auto& edge : edges) {
      edge.down ? decoder.keyDown(edge.ms) : decoder.keyUp(edge.ms);
    }
    decoder.finish();
    characters = decoder.text().size();
    benchmark::DoNotOptimize(characters);
  }
  state.counters["keying_s"] = edges.back().ms / 1000;
  state.counters["characters"] = static_cast<double>(characters);
  state.counters["events"] = static_cast<double>(edges.size());
}
BENCHMARK(BM_DecodeTenMinutesOfKeying)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
