#include "generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audio_file.h"
#include "case_name.h"
#include "fake_file_api.h"
#include "groups.h"
#include "morse.h"
#include "recording_view.h"
#include "scripted_keyer.h"
#include "scripted_random.h"
#include "wav_size.h"

namespace tikora {
namespace {

using Log = std::vector<std::string>;

class GeneratorTest : public ::testing::Test {
 protected:
  // Index of the first log line that starts with `prefix`, or -1.
  long at(const std::string& prefix) const {
    const auto it = std::find_if(log.begin(), log.end(),
                                 [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    return it == log.end() ? -1 : it - log.begin();
  }
  bool logged(const std::string& line) const {
    return std::find(log.begin(), log.end(), line) != log.end();
  }
  std::uint32_t dword(std::size_t offset) {
    const auto& f = files.contents(kAudioFile);
    return f[offset] | f[offset + 1] << 8 | f[offset + 2] << 16 |
           std::uint32_t{f[offset + 3]} << 24;
  }

  Log log;
  test::FakeFileApi files{log};
  test::ScriptedRandom rnd;
  Modulo1 shared;
  Generator generator{shared, files, rnd};
  test::RecordingView view{log};
};

struct CheckCase {
  const char* cpm;
  const char* frqz;
  const char* grp;
  const char* shp;
  const char* status;
};

class ChecksTest : public GeneratorTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(ChecksTest, ReportsTheFirstFailingCheckAndTouchesNothing) {
  const CheckCase& c = GetParam();
  view.fields = {c.cpm, c.grp, c.frqz, c.shp};
  generator.trx_Click(view);
  EXPECT_EQ(view.status, c.status);
  const bool ok = view.status == "Stato: pronto";
  EXPECT_EQ(at("create drupo.wav") != -1, ok);
  EXPECT_EQ(at("load") != -1, ok);
  EXPECT_EQ(log.front(), "status Stato: generazione gruppi");
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChecksTest,
    ::testing::Values(CheckCase{"20", "750", "1", "5", "Stato: pronto"},
                      CheckCase{"550", "2000", "100", "4.8", "Stato: pronto"},
                      CheckCase{"20,5", "50", "2.5", "", "Stato: pronto"},
                      CheckCase{"19.9", "750", "48", "5", "Stato: velocità errata"},
                      CheckCase{"550.5", "750", "48", "5", "Stato: velocità errata"},
                      CheckCase{"", "750", "48", "5", "Stato: velocità errata"},
                      CheckCase{"10", "10", "0", "-1", "Stato: velocità errata"},
                      CheckCase{"35", "49.9", "48", "5", "Stato: frequenza errata"},
                      CheckCase{"35", "2000.1", "0", "5", "Stato: frequenza errata"},
                      CheckCase{"35", "750", "0.5", "5", "Stato: numero gruppi errato"},
                      CheckCase{"35", "750", "100.5", "5", "Stato: numero gruppi errato"},
                      CheckCase{"35", "750", "abc", "5", "Stato: numero gruppi errato"},
                      CheckCase{"550", "750", "48", "5", "Stato: fattore di forma errato"},
                      CheckCase{"35", "750", "48", "-2", "Stato: fattore di forma errato"},
                      CheckCase{"35", "750", "48", "1e12", "Stato: fattore di forma errato"}),
    [](const auto& info) {
      const CheckCase& c = info.param;
      return test::caseName(info.index, {c.cpm, c.frqz, c.grp, c.shp});
    });

TEST_F(GeneratorTest, SuccessRunsTheStepsInOrder) {
  generator.trx_Click(view);
  EXPECT_EQ(view.status, "Stato: pronto");
  // release before the file is recreated, load only after a successful close
  EXPECT_LT(at("load "), at("create drupo.wav"));
  EXPECT_EQ(log[static_cast<std::size_t>(at("create")) + 1], "write 44");
  EXPECT_LT(at("seek 40"), at("close"));
  EXPECT_LT(at("label "), at("close"));
  EXPECT_LT(at("close"), at("load drupo.wav"));
  const Log tail(log.end() - 6, log.end());
  EXPECT_EQ(tail, (Log{"close", "load drupo.wav", "up 10", "label " + shared.testogruppi,
                       "height " + std::to_string(altezzaGruppi(288)), "status Stato: pronto"}));
  EXPECT_EQ(view.height, static_cast<float>(288.0 / 264 * 2000 + 700));
}

TEST_F(GeneratorTest, FileIsAFinalisedExerciseOfTheDrawnGroups) {
  shared.fcamp = 22050;
  view.fields[1] = "3";
  generator.trx_Click(view);
  ASSERT_EQ(view.status, "Stato: pronto");
  EXPECT_EQ(shared.testogruppi, "00000 00000 00000 ");  // the script draws 0 every time
  const auto& file = files.contents(kAudioFile);
  const std::uint32_t body = static_cast<std::uint32_t>(file.size() - 44);
  EXPECT_EQ(dword(40), body);
  EXPECT_EQ(dword(4), body + 36);
  EXPECT_EQ(dword(24), 22050u);
  EXPECT_EQ(dword(28), 44100u);
  EXPECT_EQ(shared.punto, 2 * 3307);
  EXPECT_EQ(body, unitaTesto(shared.testogruppi) * shared.punto);
  // the template keeps its empty data length for the next file
  EXPECT_EQ(generator.intestazione().words()[20], 0);
  EXPECT_EQ(generator.intestazione().words()[12], 22050);
}

TEST_F(GeneratorTest, ADrawnTextIsKeyedInsteadOfGroups) {
  generator.setGroupDraw([](RandomSource&, double) { return std::string("CQ DE "); });
  generator.trx_Click(view);
  EXPECT_EQ(view.label, "CQ DE ");
  EXPECT_EQ(rnd.draws, 0u);
  EXPECT_EQ(files.contents(kAudioFile).size() - 44, unitaTesto("CQ DE ") * 3306u);
}

// A draw with its own text needs no groups value: the groups field is
// neither checked nor read, whatever it holds.
TEST_F(GeneratorTest, ADrawOfItsOwnTextSkipsTheGroupsField) {
  std::vector<double> asked;
  const auto draw = [&](RandomSource&, double groups) {
    asked.push_back(groups);
    return std::string("CQ ");
  };
  view.fields[1] = "abc";
  generator.setGroupDraw(draw, Generator::GroupCount::OwnText);
  generator.trx_Click(view);
  EXPECT_EQ(view.status, "Stato: pronto");
  EXPECT_EQ(shared.testogruppi, "CQ ");
  EXPECT_EQ(asked, std::vector<double>{0});
  // the same draw counted from the field is checked like the random groups
  generator.setGroupDraw(draw);
  generator.trx_Click(view);
  EXPECT_EQ(view.status, "Stato: numero gruppi errato");
}

TEST_F(GeneratorTest, GroupDrawAndGapRuleShapeTheExercise) {
  view.fields[1] = "2";
  generator.setGroupDraw(
      [](RandomSource& r, double groups) { return drawGroups(r, groups, "KM"); });
  std::string ruledText;
  std::int32_t ruledUnit = 0;
  generator.setGapRule([&](std::string_view text, std::int32_t unitSamples) {
    ruledText = text, ruledUnit = unitSamples;
    return Gaps{100, 1000};
  });
  generator.trx_Click(view);
  ASSERT_EQ(view.status, "Stato: pronto");
  EXPECT_EQ(shared.testogruppi, "KKKKK KKKKK ");  // the script draws 0 every time
  EXPECT_EQ(rnd.draws, 10u);
  EXPECT_EQ(ruledText, shared.testogruppi);
  EXPECT_EQ(ruledUnit, 3306 / 2);
  const std::int64_t keyCharacter = 2 * unitaCarattere(morse('K')) * ruledUnit;
  EXPECT_EQ(files.contents(kAudioFile).size() - 44, 10 * (keyCharacter + 2 * 100) + 2 * 2 * 1000);
}

// With the hooks set to what the program does anyway, the file is the same,
// byte for byte, as without them.
TEST_F(GeneratorTest, HooksThatChangeNothingWriteTheSameFile) {
  Rnd first;
  first.seed(99);
  Generator plain(shared, files, first, "plain.wav");
  plain.trx_Click(view);
  Rnd second;
  second.seed(99);
  Generator hooked(shared, files, second, "hooked.wav");
  hooked.setGroupDraw([](RandomSource& r, double groups) { return estraiGruppi(r, groups); });
  hooked.setGapRule([](std::string_view, std::int32_t) { return std::optional<Gaps>(); });
  hooked.trx_Click(view);
  ASSERT_EQ(view.status, "Stato: pronto");
  EXPECT_GT(files.contents("plain.wav").size(), 44u);
  EXPECT_EQ(files.contents("plain.wav"), files.contents("hooked.wav"));
}

// The outcome tells the text keyed and the body its header tells, or that
// the text does not fit one WAV file, whatever shapes the body: the
// standard keying, a gap rule or a body keyer's count.
TEST_F(GeneratorTest, TheOutcomeTellsTheTextAndItsBodyOrThatItDoesNotFit) {
  const std::string text = "PARIS ";
  generator.setGroupDraw([&](RandomSource&, double) { return text; },
                         Generator::GroupCount::OwnText);
  const struct {
    const char* name;
    std::optional<Gaps> gaps;
    bool keyer;                              // a body keyer that counts `keyerSize`
    std::optional<std::uint32_t> keyerSize;  // and says it keyed as much
    bool fits;
  } cases[] = {
      {"plain", std::nullopt, false, {}, true},
      {"stretched", Gaps{3000, 5000}, false, {}, true},
      {"a_gap_past_4_gib", Gaps{3, kMaxCorpoWav / 2 + 1}, false, {}, false},
      {"a_keyer_that_fits", std::nullopt, true, 100, true},
      {"a_keyer_past_4_gib", std::nullopt, true, std::nullopt, false},
  };
  for (const auto& c : cases) {
    log.clear();
    generator.setGapRule([&c](std::string_view, std::int32_t) { return c.gaps; });
    std::shared_ptr<test::ScriptedKeyer> keyer;
    if (c.keyer) {
      keyer = std::make_shared<test::ScriptedKeyer>();
      keyer->onSize = [&c](const KeyingPlan&) { return c.keyerSize; };
      keyer->onKey = [&c](SampleSink& sink, const KeyingPlan&) {
        const std::vector<std::int16_t> body(c.keyerSize.value_or(0) / kBytesPerSample, 1);
        sink.samples(body);
        return std::int64_t{c.keyerSize.value_or(0)};
      };
    }
    generator.setBodyKeyer(keyer);
    const GenerateOutcome outcome = generator.generate({35, 0, 750, 5});
    if (!c.fits) {
      EXPECT_EQ(outcome.problem, GenerateProblem::TooLong) << c.name;
      EXPECT_LT(at("pieces"), 0) << c.name;
      continue;
    }
    ASSERT_TRUE(outcome.ok()) << c.name;
    EXPECT_EQ(outcome.text, text) << c.name;
    EXPECT_EQ(outcome.bodyBytes, dword(40)) << c.name;
    EXPECT_EQ(outcome.bodyBytes, files.contents(kAudioFile).size() - 44) << c.name;
  }
}

// A keyer that writes another length than counted before keying: the header
// tells what it wrote, and a length no header can tell is refused.
TEST_F(GeneratorTest, TheHeaderTellsTheBodyAsKeyed) {
  const struct {
    std::int64_t written;
    std::int64_t told;  // what the keyer says it wrote
    const char* status;
  } cases[] = {{10, 10, "Stato: pronto"},
               {4000, 4000, "Stato: pronto"},
               {10, kMaxCorpoWav + 1, "Stato: esercizio troppo lungo per un file WAV"}};
  for (const auto& c : cases) {
    log.clear();
    auto keyer = std::make_shared<test::ScriptedKeyer>();
    keyer->onSize = [](const KeyingPlan&) { return std::optional<std::uint32_t>(1000); };
    keyer->onKey = [&c](SampleSink& sink, const KeyingPlan&) {
      const std::vector<std::int16_t> body(static_cast<std::size_t>(c.written / kBytesPerSample),
                                           1);
      sink.samples(body);
      return c.told;
    };
    generator.setBodyKeyer(keyer);
    generator.trx_Click(view);
    EXPECT_EQ(view.status, c.status) << c.told;
    if (c.told == c.written) {
      EXPECT_EQ(files.contents(kAudioFile).size(), 44 + c.written);
      EXPECT_EQ(dword(40), c.written);
      EXPECT_EQ(dword(4), 36 + c.written);
    } else {
      EXPECT_TRUE(logged("remove drupo.wav"));
    }
  }
}

// A keyer begun before the file is opened (to build what does not depend on
// the text while the system empties the old file) is told the tones and
// timing that the keying then gets, and no text yet.
TEST_F(GeneratorTest, ABodyKeyerIsBegunBeforeTheFileWithTheKeyingsTones) {
  std::optional<KeyingPlan> begun;
  std::optional<KeyingPlan> keyed;
  auto keyer = std::make_shared<test::ScriptedKeyer>();
  keyer->onKey = [&](SampleSink&, const KeyingPlan& plan) {
    keyed = plan;
    log.push_back("keyed");
    return std::int64_t{0};
  };
  keyer->onBegin = [&](const KeyingPlan& tones) {
    begun = tones;
    log.push_back("begun");
  };
  generator.setBodyKeyer(keyer);
  generator.trx_Click(view);
  ASSERT_TRUE(begun && keyed);
  ASSERT_GE(at("begun"), 0);
  EXPECT_LT(at("begun"), at("create drupo.wav"));
  EXPECT_LT(at("create drupo.wav"), at("keyed"));
  EXPECT_TRUE(begun->text.empty());
  EXPECT_FALSE(keyed->text.empty());
  EXPECT_EQ(begun->omega, keyed->omega);
  EXPECT_EQ(begun->rate, keyed->rate);
  EXPECT_EQ(begun->unitSamples, keyed->unitSamples);
  EXPECT_EQ(begun->rampSamples, keyed->rampSamples);
  EXPECT_EQ(begun->amplitude, keyed->amplitude);
}

// A failed file operation, or an exercise too long for one WAV file: what
// the status says, and what is left on the disk and in the windows.
struct FaultCase {
  const char* name;
  std::optional<std::int32_t> createError;
  std::optional<int> failingWrite;  // 1 is the header, 2 the first body write; 0 and
                                    // less count back from the end: -1, 0 the fix-up
  std::int32_t code;
  std::optional<std::int32_t> closeError;
  bool tooLong;
  const char* status;
  bool keyed;    // the body was written (to its end, whatever failed)
  bool removed;  // the broken file is deleted once closed
};

class FaultTest : public GeneratorTest, public ::testing::WithParamInterface<FaultCase> {
 protected:
  // Writes of a whole successful run.
  int writesOfARun() {
    Log probeLog;
    test::FakeFileApi probe(probeLog);
    test::ScriptedRandom probeRnd;
    Modulo1 probeShared;
    Generator counting(probeShared, probe, probeRnd);
    test::RecordingView probeView{probeLog};
    probeView.fields = view.fields;
    counting.trx_Click(probeView);
    return probe.writes;
  }
};

TEST_P(FaultTest, IsReportedAndNothingIsPlayed) {
  const FaultCase& c = GetParam();
  view.fields[1] = "2";
  const int total = writesOfARun();
  log.clear();
  files.failCreate = c.createError;
  if (c.failingWrite)
    files.failWriteNumber = *c.failingWrite > 0 ? *c.failingWrite : total + *c.failingWrite;
  files.failWriteCode = c.code;
  files.failClose = c.closeError;
  if (c.tooLong)  // one gap after a group that no WAV file can hold
    generator.setGapRule([](std::string_view, std::int32_t) { return Gaps{3, 1LL << 31}; });
  generator.trx_Click(view);

  EXPECT_EQ(view.status, c.status);
  EXPECT_TRUE(logged("load ")) << "the player lets go of the file first";
  EXPECT_FALSE(logged("load drupo.wav"));
  EXPECT_FALSE(logged("up 10"));
  EXPECT_EQ(at("height"), -1);
  EXPECT_EQ(logged("close"), !c.createError) << "a created file is always closed";
  EXPECT_EQ(at("write"), c.createError ? -1 : at("create drupo.wav") + 1);
  EXPECT_EQ(files.writes, c.keyed ? total : c.createError ? 0 : 1);
  EXPECT_EQ(logged("remove drupo.wav"), c.removed);
  if (c.removed) {
    EXPECT_GT(at("remove drupo.wav"), at("close"));
  }
  // the groups are shown only when they were keyed
  EXPECT_EQ(view.label.empty(), !c.keyed);
  if (c.keyed) {
    EXPECT_EQ(view.label, shared.testogruppi);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FaultTest,
    ::testing::Values(
        FaultCase{"create", 13, {}, 0, {}, false, "Errore nella creazione del file", false, false},
        // a failed header leaves its file, emptied, as it is
        FaultCase{"header_5", {}, 1, 5, {}, false, "Stato: errore n.  5", false, false},
        FaultCase{"header_minus5", {}, 1, -5, {}, false, "Stato: errore n. -5", false, false},
        FaultCase{"header_0", {}, 1, 0, {}, false, "Stato: errore n.  0", false, false},
        FaultCase{"header_max",
                  {},
                  1,
                  2147483647,
                  {},
                  false,
                  "Stato: errore n.  2147483647",
                  false,
                  false},
        FaultCase{"first_body_write", {}, 2, 28, {}, false, "Stato: errore n.  28", true, true},
        FaultCase{"a_later_body_write", {}, 5, 28, {}, false, "Stato: errore n.  28", true, true},
        FaultCase{"data_length", {}, -1, 28, {}, false, "Stato: errore n.  28", true, true},
        FaultCase{"riff_size", {}, 0, 28, {}, false, "Stato: errore n.  28", true, true},
        FaultCase{"close", {}, {}, 0, 9, false, "Stato: errore n.  9", true, true},
        FaultCase{"too_long",
                  {},
                  {},
                  0,
                  {},
                  true,
                  "Stato: esercizio troppo lungo per un file WAV",
                  false,
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GeneratorTest, AFailureIsFollowedByAWorkingRun) {
  files.failCreate = 13;
  generator.trx_Click(view);
  files.failCreate.reset();
  generator.trx_Click(view);
  EXPECT_EQ(view.status, "Stato: pronto");
}

// The typed request checks what the fields' texts check, in the same order,
// and its outcome's status line is the one the window shows.
TEST_F(GeneratorTest, ATypedRequestHasTheOutcomesOfTheFields) {
  struct {
    ExerciseRequest request;
    GenerateProblem problem;
    const char* status;
  } const cases[] = {
      {{35, 48, 750, 5}, GenerateProblem::None, "Stato: pronto"},
      {{19.9, 0, 10, -1}, GenerateProblem::Speed, "Stato: velocità errata"},
      {{550, 0, 2000.1, 5}, GenerateProblem::Frequency, "Stato: frequenza errata"},
      {{35, 100.5, 750, 5}, GenerateProblem::Groups, "Stato: numero gruppi errato"},
      {{550, 48, 750, 5}, GenerateProblem::RiseFall, "Stato: fattore di forma errato"},
  };
  for (const auto& c : cases) {
    log.clear();
    const GenerateOutcome outcome = generator.generate(c.request);
    EXPECT_EQ(outcome.problem, c.problem) << c.status;
    EXPECT_EQ(outcome.ok(), c.problem == GenerateProblem::None) << c.status;
    EXPECT_EQ(statusLine(outcome), c.status);
    EXPECT_EQ(at("status"), -1) << "the typed request leaves the status line to its caller";
    EXPECT_EQ(at("create drupo.wav") != -1, outcome.ok()) << c.status;
  }
  files.failCreate = 2;
  EXPECT_EQ(generator.generate({35, 48, 750, 5}), GenerateOutcome{GenerateProblem::FileCreation});
  EXPECT_EQ(statusLine({GenerateProblem::FileCreation}), "Errore nella creazione del file");
  files.failCreate.reset();
  files.writes = 0;
  files.failWriteNumber = 3;
  files.failWriteCode = -28;
  const GenerateOutcome failed = generator.generate({35, 48, 750, 5});
  EXPECT_EQ(failed, (GenerateOutcome{GenerateProblem::FileWrite, -28}));
  EXPECT_EQ(statusLine(failed), "Stato: errore n. -28");
}

// The numbers of a request write the file that the same numbers in the
// fields write.
TEST_F(GeneratorTest, ATypedRequestWritesWhatTheFieldsWrite) {
  view.fields = {"60,5", "7.9", "&H2BC", " 3"};
  generator.trx_Click(view);
  ASSERT_EQ(view.status, "Stato: pronto");
  EXPECT_EQ(requestFrom(view).cpm, 60);
  EXPECT_EQ(requestFrom(view).frequencyHz, 700);
  Log typedLog;
  test::FakeFileApi typedFiles(typedLog);
  test::ScriptedRandom typedRnd;
  Modulo1 typedShared;
  Generator typed(typedShared, typedFiles, typedRnd);
  ASSERT_TRUE(typed.generate({60, 7.9, 700, 3}).ok());
  EXPECT_EQ(typedFiles.contents(kAudioFile), files.contents(kAudioFile));
  EXPECT_EQ(typedShared.testogruppi, shared.testogruppi);
  EXPECT_EQ(typedShared.unitBytes(), shared.punto);
  EXPECT_EQ(typedShared.unitSamples() * kBytesPerSample, shared.punto);
}

}  // namespace
}  // namespace tikora
