// The size of an exercise's body, known before it is keyed, and the limit of
// one WAV file.
#include "wav_size.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "fake_file_api.h"
#include "keyer.h"

namespace tikora {
namespace {

// The body bytes the keyer really writes.
std::int64_t keyed(std::string_view text, std::int32_t puntoBytes, std::optional<Gaps> gaps) {
  std::vector<std::string> log;
  test::FakeFileApi files(log);
  const FileHandle handle = files.create("body");
  ElementBuffers buffers;
  Modulo1 m;
  m.punto = puntoBytes;
  m.linea = 3 * puntoBytes;
  buffers.bufpunto.assign(static_cast<std::size_t>(m.punto), 1);
  buffers.bufpausa.assign(static_cast<std::size_t>(m.punto), 0);
  buffers.buflinea.assign(static_cast<std::size_t>(m.linea), 2);
  Keyer keyer(files, handle, buffers, m, gaps);
  keyer.keyText(text);
  EXPECT_EQ(static_cast<std::int64_t>(files.contents("body").size()), keyer.totale());
  return keyer.totale();
}

TEST(WavSize, IsWhatTheKeyerWrites) {
  const char* const texts[] = {"",
                               " ",
                               "E",
                               "T ",
                               "ABCDE FGHIJ ",
                               "KLMNO PQRST UVWXY Z0123 ",
                               "45678 9 ",
                               "cq de?  e ",
                               "0000000000000000000000000000000000000 "};
  const std::optional<Gaps> gapsOf[] = {std::nullopt, Gaps{100, 1000}, Gaps{151, 7},
                                        Gaps{0, 0},   Gaps{-5, 3000},  Gaps{3 * 61, 4 * 61}};
  for (std::int32_t punto : {2, 122, 6612})
    for (const char* text : texts)
      for (const auto& gaps : gapsOf) {
        const std::optional<std::uint32_t> size = corpoWav(text, punto, gaps);
        ASSERT_TRUE(size) << text;
        EXPECT_EQ(*size, keyed(text, punto, gaps))
            << '"' << text << "\" punto " << punto << " gaps "
            << (gaps ? gaps->afterCharacter : -1);
      }
}

// The body of one space is the gap after a group: it can be set to any size
// without keying anything.
TEST(WavSize, TheLargestBodyFitsAndOneSampleMoreDoesNot) {
  const std::int64_t largest = kMaxCorpoWav / 2;  // samples: the body is always even
  EXPECT_EQ(corpoWav(" ", 2, Gaps{3, largest}), std::optional<std::uint32_t>(2 * largest));
  EXPECT_EQ(corpoWav(" ", 2, Gaps{3, largest + 1}), std::nullopt);
  EXPECT_EQ(corpoWav("  ", 2, Gaps{3, largest / 2 + 1}), std::nullopt);
  EXPECT_EQ(corpoWav("E", 2, Gaps{largest, 3}), std::nullopt);  // 1 unit of tone, then the gap
  EXPECT_EQ(corpoWav("E", 2, Gaps{largest - 1, 3}), std::optional<std::uint32_t>(2 * largest));
  // with a unit of one byte, the body can end on the limit itself
  EXPECT_EQ(corpoWav("E", 1, Gaps{kMaxCorpoWav / 2, 3}),
            std::optional<std::uint32_t>(kMaxCorpoWav));
  EXPECT_EQ(corpoWav("EE", 1, Gaps{kMaxCorpoWav / 4 + 1, 3}), std::nullopt);
  // far beyond: no count wraps around into a small size
  EXPECT_EQ(corpoWav(" E ", 2, Gaps{std::numeric_limits<std::int64_t>::max(), 1}), std::nullopt);
  EXPECT_EQ(corpoWav(" ", 2, Gaps{3, std::numeric_limits<std::int64_t>::max() / 2 + 1}),
            std::nullopt);
}

// Long texts at the longest unit the program makes (20 cpm at 44100 Hz) with
// the standard spacing: 22 units for a 0 and its gap.
TEST(WavSize, ALongTextIsRefusedWhereItsBodyPassesTheLimit) {
  const std::int32_t punto = 2 * 11576;
  const std::int64_t perZero = 22 * std::int64_t{punto};
  const std::size_t most = static_cast<std::size_t>(kMaxCorpoWav / perZero);
  EXPECT_EQ(corpoWav(std::string(most, '0'), punto, std::nullopt),
            std::optional<std::uint32_t>(most * perZero));
  EXPECT_EQ(corpoWav(std::string(most + 1, '0'), punto, std::nullopt), std::nullopt);
  EXPECT_EQ(corpoWav(std::string(100 * 1000, '0'), punto, std::nullopt), std::nullopt);
}

}  // namespace
}  // namespace tikora
