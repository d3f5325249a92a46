// Reading a large word list for --material words: a list of millions of
// distinct words, as a file of the size a learner may keep (up to
// kMaxWordListBytes), read and sorted into keyable words. Measures only;
// the time should grow in proportion to the list's size (the "bytes_per_second"
// counter stays level from the small list to the large one).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "material.h"
#include "material_source.h"

namespace {

namespace fs = std::filesystem;

// `count` distinct words of 3 to 10 lowercase letters, one a line with CRLF
// ends, as a dictionary file kept on another system would be.
std::string wordList(std::int64_t count) {
  std::string list;
  std::uint64_t state = 12345;
  for (std::int64_t k = 0; k < count; ++k) {
    std::string word;
    for (std::int64_t n = k; n > 0 || word.empty(); n /= 26)
      word += static_cast<char>('a' + n % 26);
    state = state * 6364136223846793005u + 1442695040888963407u;
    while (word.size() < 3 + (state >> 60) % 8) word += static_cast<char>('a' + (state >> 40) % 26);
    list += word;
    list += "\r\n";
  }
  return list;
}

void BM_KeyableWords(benchmark::State& state) {
  const std::string list = wordList(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(tikora::keyableWords(list, ""));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * list.size()));
  state.counters["list_MB"] = static_cast<double>(list.size()) / 1e6;
}
BENCHMARK(BM_KeyableWords)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Arg(4'000'000)
    ->Unit(benchmark::kMillisecond);

// The whole of --word-list: the file read and its draw made.
void BM_WordListFile(benchmark::State& state) {
  const fs::path path = fs::temp_directory_path() / "tikora_bench_words.txt";
  const std::string list = wordList(state.range(0));
  std::ofstream(path, std::ios::binary) << list;
  for (auto _ : state) {
    std::string error;
    auto draw = tikora::materialDraw(tikora::MaterialKind::Words, path.string(), "", error);
    if (!draw) std::abort();
    benchmark::DoNotOptimize(draw);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * list.size()));
  state.counters["list_MB"] = static_cast<double>(list.size()) / 1e6;
  fs::remove(path);
}
BENCHMARK(BM_WordListFile)->Arg(4'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
