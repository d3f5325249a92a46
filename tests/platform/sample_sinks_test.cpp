// One exercise handed to each of the engine's sinks: the WAV file, the
// compressed file and the spoken answers get the same samples and the same
// groups' ends, plain and under band conditions.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "conditions/band_mix.h"
#include "fake_file_api.h"
#include "generator.h"
#include "random_source.h"
#include "sndfile_export.h"
#include "spoken_answers.h"
#include "temp_dir.h"
#include "timing.h"
#include "voice_check.h"
#include "wav_sink.h"

namespace tikora {
namespace {

// Keeps what it is handed: the samples, and each group's end with how many
// samples came before it.
class RecordingSink final : public SampleSink {
 public:
  // Every sample handed over, in arrival order, across all calls and pieces.
  std::vector<std::int16_t> got;
  // Each group's end, paired with got.size() at that moment: the number of samples that came
  // before it.
  std::vector<std::pair<std::size_t, std::string>> ends;

  SinkStart begin(std::int32_t, std::optional<std::int64_t>) override { return SinkStart::Open; }
  // The pieces are appended one after another, so the way the samples are split into pieces never
  // shows in got.
  void samples(std::span<const Samples> pieces) override {
    for (const Samples& piece : pieces) got.insert(got.end(), piece.begin(), piece.end());
  }
  using SampleSink::samples;
  void groupEnd(std::string_view group) override { ends.emplace_back(got.size(), group); }
  void end() override {}
  void discard() override {}
  std::optional<std::int32_t> failure() const override { return std::nullopt; }
};

constexpr std::int32_t kRate = 11025;
constexpr double kCpm = 100;

struct Conditions {
  const char* name;
  BandConditions band;
};
// Lets gtest print a parameter by its name instead of dumping its bytes.
void PrintTo(const Conditions& c, std::ostream* out) { *out << c.name; }

// The exercise of seed 7 into `sink`; returns its groups.
std::string keyInto(SampleSink& sink, const BandConditions& band, test::FakeFileApi& files) {
  Modulo1 shared;
  shared.fcamp = kRate;
  Rnd rnd;
  rnd.seed(7);
  Generator generator(shared, files, rnd, "sink.wav");
  keyUnderConditions(generator, band);
  generator.setSink(&sink);
  const GenerateOutcome outcome = generator.generate({kCpm, 4, 700, 5});
  EXPECT_TRUE(outcome.ok());
  // The text of the groups, separated by whitespace; the test splits it into words.
  return shared.testogruppi;
}

// Reads a file back through libsndfile as 16-bit samples. The result is trimmed to what was
// actually read, and is empty if the file cannot be opened.
std::vector<std::int16_t> decoded(const std::string& path) {
  SF_INFO info{};
  SNDFILE* in = sf_open(path.c_str(), SFM_READ, &info);
  if (!in) return {};
  std::vector<std::int16_t> out(static_cast<std::size_t>(info.frames));
  out.resize(static_cast<std::size_t>(sf_read_short(in, out.data(), info.frames)));
  sf_close(in);
  return out;
}

// Little-endian 16-bit samples after the header. A lone trailing byte is ignored.
std::vector<std::int16_t> wavSamples(const std::vector<std::uint8_t>& file) {
  std::vector<std::int16_t> out;
  for (std::size_t k = kHeaderBytes; k + 1 < file.size(); k += 2)
    out.push_back(static_cast<std::int16_t>(file[k] | file[k + 1] << 8));
  return out;
}

std::uint32_t dword(const std::vector<std::uint8_t>& file, std::size_t at) {
  // The top byte is widened to uint32 before the shift by 24, so a byte of 0x80 or more does not
  // overflow int.
  return file[at] | file[at + 1] << 8 | file[at + 2] << 16 | std::uint32_t{file[at + 3]} << 24;
}

class SampleSinksTest : public ::testing::TestWithParam<Conditions> {
 protected:
  std::vector<std::string> log;
  test::FakeFileApi files{log};
};

TEST_P(SampleSinksTest, EverySinkGetsTheSameSamplesAndGroupEnds) {
  const BandConditions& band = GetParam().band;
  RecordingSink heard;
  // heard is the reference that every other sink is compared with.
  const std::string text = keyInto(heard, band, files);
  std::istringstream words(text);
  std::vector<std::string> groups;
  for (std::string word; words >> word;) groups.push_back(word);
  ASSERT_EQ(heard.ends.size(), groups.size());
  // Without hand timing, noise and fading must leave every group end at the same sample as a run
  // with no conditions.
  if (!band.handPercent) {  // the conditions' own timing: the groups end where they do without
    RecordingSink clean;
    keyInto(clean, {}, files);
    EXPECT_EQ(heard.ends, clean.ends);
  }
  // The length in samples of one unit, from the same speed and settings given to generate.
  const std::int64_t unit = calcolaTempi(kCpm, 700, 5, kRate).punto;
  for (std::size_t k = 0; k < groups.size(); ++k) {
    EXPECT_EQ(heard.ends[k].second, groups[k]);
    // The last group ends at the very end of the stream, with nothing after it.
    if (k + 1 == groups.size()) {
      EXPECT_EQ(heard.ends[k].first, heard.got.size());
      continue;
    }
    // A group ends where its silence does: the next tone starts there.
    const auto end = static_cast<std::ptrdiff_t>(heard.ends[k].first);
    // Makes sure the unit after the end, which is searched for tone below, lies inside the
    // samples.
    ASSERT_LT(end + unit, static_cast<std::ptrdiff_t>(heard.got.size())) << "group " << k;
    // Noise fills the silence, so the silence and tone check runs only without noise.
    if (!band.snrDb) {
      // The three units before a group's end must be exact zeros.
      const auto silent = heard.got.begin() + end - 3 * unit;
      EXPECT_TRUE(std::all_of(silent, heard.got.begin() + end, [](auto v) { return v == 0; }))
          << "group " << k;
      const auto tone = heard.got.begin() + end;
      EXPECT_TRUE(std::any_of(tone, tone + unit, [](auto v) { return v != 0; })) << "group " << k;
    }
  }

  Intestazione header;
  WavSink wav(files, "sink.wav", header);
  keyInto(wav, band, files);
  EXPECT_EQ(wavSamples(files.contents("sink.wav")), heard.got);

  // The compressed sink writes a real file, so it runs inside a temporary working directory.
  const test::TempWorkingDir dir;
  SndfileSink flac(ExportSettings{ExportFormat::Flac, 0.3, "t", "c"}, "sink.flac");
  keyInto(flac, band, files);
  EXPECT_EQ(decoded("sink.flac"), heard.got);

  // The WAV and compressed sinks have already been checked by this point; only the spoken part
  // needs a voice.
  if (!checkVoice("it").ok()) GTEST_SKIP() << "no voice to speak with";
  // All answers at the end: the rest as it was, the voice after it.
  RecordingSink inner;
  SpokenAnswers spoken(inner, SpeakPlan{0, "it", kRate, 20000, unit});
  keyInto(spoken, band, files);
  EXPECT_TRUE(spoken.spoke());
  EXPECT_EQ(inner.ends, heard.ends);
  // The speech must add more than half a second (more than 5512 samples at 11025 Hz) after the
  // exercise.
  ASSERT_GT(inner.got.size(), heard.got.size() + kRate / 2);
  // The exercise itself comes first and is unchanged.
  EXPECT_TRUE(std::equal(heard.got.begin(), heard.got.end(), inner.got.begin()));
  // The spoken part must be loud: its peak must be above 15000.
  const auto loudest = *std::max_element(inner.got.begin() + heard.got.size(), inner.got.end());
  EXPECT_GT(loudest, 15000);
}

// A WAV file with answers after every group tells in its header the length
// it has, speech and all.
TEST_P(SampleSinksTest, TheWavHeaderTellsTheSpokenFilesLength) {
  if (!checkVoice("it").ok()) GTEST_SKIP() << "no voice to speak with";
  RecordingSink plain;
  keyInto(plain, GetParam().band, files);
  Intestazione header;
  WavSink wav(files, "spoken.wav", header);
  const std::int64_t unit = calcolaTempi(kCpm, 700, 5, kRate).punto;
  SpokenAnswers spoken(wav, SpeakPlan{1, "it", kRate, 20000, unit});
  keyInto(spoken, GetParam().band, files);
  const std::vector<std::uint8_t>& file = files.contents("spoken.wav");
  // At least two seconds of speech (2 * 11025 samples of 2 bytes each) beyond the plain exercise,
  // so a header that ignored the speech would show.
  ASSERT_GT(file.size(), kHeaderBytes + 2 * (plain.got.size() + 2 * kRate));
  // The size field at offset 4 covers the whole file except its first 8 bytes.
  EXPECT_EQ(dword(file, 4), file.size() - 8);
  // The size field at offset 40 covers everything after the header.
  EXPECT_EQ(dword(file, 40), file.size() - kHeaderBytes);
}

BandConditions noiseAndFading() {
  BandConditions c;
  c.snrDb = 6;
  c.fading = FadingSettings{10, 3};
  c.seed = 4;
  return c;
}

BandConditions hand() {
  BandConditions c;
  c.handPercent = 15;
  c.seed = 4;
  return c;
}

// Three runs of each test: no conditions, noise with fading, and hand timing. Each is named by its
// name field.
INSTANTIATE_TEST_SUITE_P(Conditions, SampleSinksTest,
                         ::testing::Values(Conditions{"plain", {}},
                                           Conditions{"noise_and_fading", noiseAndFading()},
                                           Conditions{"hand", hand()}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tikora
