#pragma once

#include <cctype>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tikora::test {

// A test name for row `index` of a table, readable and made of letters,
// digits and underscores only, so that one row can be picked by name:
// row 3 with the texts "20,5" and "-1" becomes "r3_20comma5_minus1".
inline std::string caseName(std::size_t index, std::initializer_list<std::string_view> texts) {
  std::string name = "r" + std::to_string(index);
  for (std::string_view text : texts) {
    name += '_';
    if (text.empty()) name += "empty";
    for (char c : text) {
      if (std::isalnum(static_cast<unsigned char>(c))) {
        name += c;
        continue;
      }
      switch (c) {
        case '-':
          name += "minus";
          break;
        case '+':
          name += "plus";
          break;
        case '.':
          name += "dot";
          break;
        case ',':
          name += "comma";
          break;
        case '&':
          name += "amp";
          break;
        default:
          name += 'x';
      }
    }
  }
  return name;
}

}  // namespace tikora::test
