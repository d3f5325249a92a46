/*
 * Checks the 44-byte WAV header that Intestazione holds and the finalizza step that writes the
 * sizes once the body is known. A new header matches a fixed template. setSampleRate changes its
 * rate fields and reset brings them back. finalizza seeks to each size field in turn and records
 * any failure in a FirstError.
 */
#include "wav_header.h"

#include <gtest/gtest.h>

#include <vector>

#include "fake_file_api.h"

namespace tikora {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies bytes [from, to) of a header into a vector, so that the expected bytes can be compared as
// one list.
Bytes range(const std::array<std::uint8_t, kHeaderBytes>& h, std::size_t from, std::size_t to) {
  return {h.begin() + static_cast<std::ptrdiff_t>(from),
          h.begin() + static_cast<std::ptrdiff_t>(to)};
}

TEST(Intestazione, TemplateBytes) {
  // A new header is already the template; reset() brings a changed one back.
  Intestazione h;
  const auto b = h.bytes();
  EXPECT_EQ(range(b, 0, 4), (Bytes{'R', 'I', 'F', 'F'}));
  EXPECT_EQ(range(b, 8, 24),
            (Bytes{'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0}));
  EXPECT_EQ(range(b, 24, 32), (Bytes{0x11, 0x2B, 0, 0, 0x22, 0x56, 0, 0}));
  EXPECT_EQ(range(b, 32, 44), (Bytes{2, 0, 16, 0, 'd', 'a', 't', 'a', 0, 0, 0, 0}));
  // words are little-endian pairs of bytes
  EXPECT_EQ(h.words()[0], 'R' | ('I' << 8));
  // Word 12 is made of bytes 24 and 25, low byte first.
  EXPECT_EQ(h.words()[12], 0x2B11);
  h.setSampleRate(44100);
  ASSERT_NE(h.bytes(), b);
  h.reset();
  EXPECT_EQ(h.bytes(), b);
}

TEST(Intestazione, RateFieldsFollowTheSampleRate) {
  struct {
    std::int32_t fcamp;
    Bytes fields;
  } const cases[] = {{11025, {0x11, 0x2B, 0, 0, 0x22, 0x56, 0, 0}},
                     {22050, {0x22, 0x56, 0, 0, 0x44, 0xAC, 0, 0}},
                     {44100, {0x44, 0xAC, 0, 0, 0x88, 0x58, 0x01, 0}}};
  Intestazione h;
  const auto before = h.bytes();
  for (const auto& c : cases) {
    // Only bytes 24 to 31 may change with the rate, and the bytes before and after them are
    // compared with the untouched template each time.
    h.setSampleRate(c.fcamp);
    const auto after = h.bytes();
    EXPECT_EQ(range(after, 24, 32), c.fields) << c.fcamp;
    EXPECT_EQ(range(after, 0, 24), range(before, 0, 24));
    EXPECT_EQ(range(after, 32, 44), range(before, 32, 44));
  }
}

TEST(Finalizza, WritesTheSizesAtFortyThenFour) {
  std::vector<std::string> log;
  test::FakeFileApi files(log);
  Intestazione h;
  const FileHandle f = files.create("x.wav");
  const auto header = h.bytes();
  files.write(f, header.data(), header.size());
  FirstError errors;
  finalizza(files, f, 0x01020304, errors);
  EXPECT_FALSE(errors.code());
  const Bytes& file = files.contents("x.wav");
  EXPECT_EQ(Bytes(file.begin() + 40, file.end()), (Bytes{4, 3, 2, 1}));
  // The field at 4 is the data length plus 36, so 0x01020304 becomes 0x01020328, stored low byte
  // first.
  EXPECT_EQ(Bytes(file.begin() + 4, file.begin() + 8), (Bytes{0x28, 3, 2, 1}));
  EXPECT_EQ(log, (std::vector<std::string>{"create x.wav", "write 44", "seek 40", "write 4",
                                           "seek 4", "write 4"}));
  // the template itself keeps an empty data length
  EXPECT_EQ(range(h.bytes(), 40, 44), (Bytes{0, 0, 0, 0}));
}

TEST(Finalizza, AFailedSeekSkipsItsWriteButNotTheOtherField) {
  std::vector<std::string> log;
  test::FakeFileApi files(log);
  const FileHandle f = files.create("x.wav");
  // Every seek now fails with code 29. Neither write follows its failed seek, yet the second
  // field's seek is still tried, and the code reported is 29.
  files.failSeek = 29;
  FirstError errors;
  finalizza(files, f, 100, errors);
  EXPECT_EQ(errors.code(), 29);
  EXPECT_EQ(log, (std::vector<std::string>{"create x.wav", "seek 40", "seek 4"}));
}

}  // namespace
}  // namespace tikora
