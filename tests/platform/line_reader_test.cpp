// Lines of a text: LF or CR LF ends one, a CR alone does not.
#include "line_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace tikora {
namespace {

TEST(LineReader, ReadsUpToTheLinesAskedFor) {
  using Lines = std::vector<std::string>;
  struct {
    const char* text;
    std::size_t maxLines;
    Lines lines;
  } const cases[] = {
      {"a\r\nb\nc", 6, {"a", "b", "c"}},  // a last line without an end counts
      {"a\rb\r\n", 6, {"a\rb"}},
      {"a\r\r\n", 6, {"a\r"}},  // only the CR before the LF goes
      {"\n\r\n", 6, {"", ""}},
      {"", 6, {}},
      {"1\n2\n3\n4\n5\n6\n7\n8\n", 6, {"1", "2", "3", "4", "5", "6"}},
      {"1\n2\n", 1, {"1"}},
      {"1\n2\n", 0, {}},
  };
  for (const auto& c : cases) {
    std::istringstream in(c.text);
    EXPECT_EQ(readLinesFrom(in, c.maxLines), c.lines) << c.text << " " << c.maxLines;
  }
}

}  // namespace
}  // namespace tikora
