// Checking a copy of 100 groups: a learner's copy with a few faults of every
// kind, a perfect copy, and a copy that has nothing in common with the sent
// groups (the slowest case: every alignment is as dear as every other). Then
// the slowest check of all: two unrelated texts of the largest size
// accepted, as groups or as one long word each.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "copy_score.h"
#include "copy_text.h"
#include "groups.h"
#include "random_source.h"

namespace {

std::string sentGroups() {
  tikora::Rnd rnd;
  rnd.seed(1);
  return tikora::estraiGruppi(rnd, 100);
}

// Four substitutions, a dropped character, an extra one, a dropped group and
// an extra group, spread over the exercise, in lower case on lines of five
// groups.
std::string learnersCopy(const std::string& sent) {
  std::string copy = sent;
  for (std::size_t at : {7u, 130u, 301u, 555u}) copy[at] = copy[at] == 'E' ? 'I' : 'E';
  copy.erase(200, 1);
  copy = copy.substr(0, 420) + "T" + copy.substr(420);
  copy.erase(360, 6);
  copy = copy.substr(0, 480) + "QQQQQ " + copy.substr(480);
  for (std::size_t k = 29; k < copy.size(); k += 30) copy[k] = '\n';
  for (char& c : copy) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return copy;
}

void run(benchmark::State& state, const std::string& sent, const std::string& copy) {
  for (auto _ : state) {
    tikora::CopyComparison result = tikora::compareCopy(sent, copy);
    benchmark::DoNotOptimize(result.score.cer);
  }
}

void BM_CheckCopy100GroupsWithFaults(benchmark::State& state) {
  const std::string sent = sentGroups();
  run(state, sent, learnersCopy(sent));
}
BENCHMARK(BM_CheckCopy100GroupsWithFaults)->Unit(benchmark::kMicrosecond);

void BM_CheckCopy100GroupsPerfect(benchmark::State& state) {
  const std::string sent = sentGroups();
  run(state, sent, sent);
}
BENCHMARK(BM_CheckCopy100GroupsPerfect)->Unit(benchmark::kMicrosecond);

void BM_CheckCopy100GroupsUnrelated(benchmark::State& state) {
  tikora::Rnd rnd;
  rnd.seed(2);
  run(state, sentGroups(), tikora::estraiGruppi(rnd, 100));
}
BENCHMARK(BM_CheckCopy100GroupsUnrelated)->Unit(benchmark::kMicrosecond);

// A text of exactly kMaxCopyTextBytes characters drawn from `alphabet`,
// a blank after every five when `blanks`.
std::string atTheLimit(std::string_view alphabet, bool blanks, unsigned seed) {
  std::string text;
  for (std::size_t k = 0; k < tikora::kMaxCopyTextBytes; ++k) {
    seed = seed * 1103515245u + 12345u;
    text += blanks && k % 6 == 5 ? ' ' : alphabet[(seed >> 16) % alphabet.size()];
  }
  return text;
}

void BM_CheckCopyUnrelatedAtTheLimit(benchmark::State& state) {
  const bool blanks = state.range(0) != 0;
  run(state, atTheLimit("ABCDEFGHIJKLMNOPQR", blanks, 1),
      atTheLimit("STUVWXYZ0123456789", blanks, 2));
}
BENCHMARK(BM_CheckCopyUnrelatedAtTheLimit)
    ->ArgName("groups")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);

}  // namespace
