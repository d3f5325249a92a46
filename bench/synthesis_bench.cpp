// Synthesis of the three elements at their largest: 20 characters per minute
// at 44100 Hz.
#include <benchmark/benchmark.h>

#include "timing.h"
#include "waveforms.h"

namespace {

void BM_SynthesisLargest(benchmark::State& state) {
  tikora::ElementBuffers buffers;
  const tikora::Tempi t = tikora::calcolaTempi(20, 750, 5, 44100);
  for (auto _ : state) {
    tikora::Modulo1 m;
    m.ampiezza = 20000;
    m.punto = t.punto;
    m.rampa = t.rampa;
    tikora::sintetizza(t.omega, m, buffers);
    benchmark::DoNotOptimize(buffers.buflinea.data());
  }
  state.SetItemsProcessed(state.iterations() * (t.punto * 4));
}
BENCHMARK(BM_SynthesisLargest);

}  // namespace
