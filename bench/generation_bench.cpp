// Writing whole exercises into a file, each reported beside a plain
// sequential write of the same number of bytes into the same folder
// (counter "vs_write": generation time / write time, measured in one run).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "band_options.h"
#include "conditions/band_mix.h"
#include "exercise_recipe.h"
#include "fields_view.h"
#include "generator.h"
#include "options.h"
#include "posix_file_api.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// Writes `bytes` bytes in 1 MiB blocks, as dd would, and closes the file.
double sequentialWriteSeconds(const std::string& name, std::uintmax_t bytes) {
  static const std::vector<char> block(1 << 20, 0);
  const auto start = Clock::now();
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  for (std::uintmax_t left = bytes; left > 0;) {
    const std::size_t n = left < block.size() ? left : block.size();
    if (::write(fd, block.data(), n) != static_cast<ssize_t>(n)) std::abort();
    left -= n;
  }
  ::close(fd);
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void generate(benchmark::State& state, const tikora::GenOptions& options,
              const tikora::BandConditions& conditions = {}) {
  const fs::path dir = fs::temp_directory_path();
  const std::string out = (dir / "tikora-bench.wav").string();
  const std::string plain = (dir / "tikora-bench.dat").string();
  tikora::Modulo1 shared;
  shared.fcamp = options.rate;
  shared.ampiezza = options.amp;
  tikora::PosixFileApi files;
  tikora::Rnd rnd;
  rnd.seed(1);
  tikora::Generator generator(shared, files, rnd, out);
  if (options.text)
    generator.setGroupDraw(tikora::fixedTextDraw(*options.text),
                           tikora::Generator::GroupCount::OwnText);
  tikora::keyUnderConditions(generator, conditions);
  tikora::FieldsView view({options.cpm, options.groups, options.freq, options.shp});
  double generating = 0;
  double writing = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    generator.trx_Click(view);
    generating += std::chrono::duration<double>(Clock::now() - start).count();
    state.PauseTiming();
    if (view.status != "Stato: pronto") state.SkipWithError(view.status.c_str());
    writing += sequentialWriteSeconds(plain, fs::file_size(out));
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(out)));
  state.counters["MB"] = static_cast<double>(fs::file_size(out)) / 1e6;
  state.counters["vs_write"] = generating / writing;
  fs::remove(out);
  fs::remove(plain);
}

// 48 groups at 35 characters per minute and 11025 Hz.
void BM_DefaultExercise(benchmark::State& state) { generate(state, tikora::GenOptions{}); }
BENCHMARK(BM_DefaultExercise)->Unit(benchmark::kMillisecond)->UseRealTime();

// The default exercise with every band condition on: the hardest preset,
// whose noise, fading, second station and hand-sent timing are all at work.
void BM_DefaultExerciseUnderConditions(benchmark::State& state) {
  std::optional<tikora::BandConditions> hard = tikora::bandPreset("difficile", 35);
  hard->seed = 1;
  generate(state, tikora::GenOptions{}, *hard);
}
BENCHMARK(BM_DefaultExerciseUnderConditions)->Unit(benchmark::kMillisecond)->UseRealTime();

// The largest exercise the checks allow: 100 groups of "00000" at 20
// characters per minute and 44100 Hz, about 264 MB.
void BM_LargestExercise(benchmark::State& state) {
  tikora::GenOptions largest;
  largest.cpm = "20";
  largest.rate = 44100;
  largest.text = "";
  for (int k = 0; k < 100; ++k) *largest.text += "00000 ";
  generate(state, largest);
}
BENCHMARK(BM_LargestExercise)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

// The band mix alone, without a file: 48 groups keyed under every condition
// of the hardest preset into one chunk of memory, over and over.
void BM_BandMixRender(benchmark::State& state) {
  std::string text;
  for (int k = 0; k < 12; ++k) text += "TKEFK HWQWE WESJH 0R5ZA ";
  const tikora::KeyingPlan plan{text, 750 * 6.282 / 11025, 11025, 1653, 55, 20000, std::nullopt};
  std::optional<tikora::BandConditions> hard = tikora::bandPreset("difficile", 35);
  hard->seed = 1;
  std::vector<std::int16_t> chunk(std::size_t{tikora::BandMix::kBlock} * 16);
  std::int64_t samples = 0;
  for (auto _ : state) {
    tikora::BandMix mix(plan, *hard);
    for (std::size_t at = 0;; at = (at + tikora::BandMix::kBlock) % chunk.size()) {
      const int n = mix.render(chunk.data() + at);
      samples += n;
      if (n < tikora::BandMix::kBlock) break;
    }
    benchmark::DoNotOptimize(chunk.data());
  }
  state.SetItemsProcessed(samples);
}
BENCHMARK(BM_BandMixRender)->Unit(benchmark::kMillisecond);
