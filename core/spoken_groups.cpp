/*
 * Builds screen-reader texts from keyed groups, spelling each character and closing each group or
 * item with a full stop.
 */
#include "spoken_groups.h"

#include <sstream>
#include <vector>

#include "signs.h"

namespace tikora {

std::string spokenGroups(const std::string& testogruppi) {
  std::vector<std::string> groups;
  std::istringstream words(testogruppi);
  // Groups are split at whitespace runs, so leading, trailing or doubled blanks add no empty
  // group.
  for (std::string word; words >> word;) groups.push_back(word);
  if (groups.empty()) return "Nessun gruppo.";

  std::string spoken =
      std::to_string(groups.size()) + (groups.size() == 1 ? " gruppo." : " gruppi.");
  for (const std::string& group : groups) {
    spoken += ' ';
    for (std::size_t k = 0; k < group.size(); ++k) {
      if (k > 0) spoken += ' ';
      spoken += group[k];
    }
    spoken += '.';
  }
  return spoken;
}

std::string spokenText(const std::string& keyed) {
  std::string spoken;
  bool inItem = false;
  for (const char c : keyed) {
    if (c == ' ') {
      // Only the first space after an item adds a full stop, so a run of spaces gives one.
      if (inItem) spoken += '.';
      inItem = false;
      continue;
    }
    if (!spoken.empty()) spoken += ' ';
    const Sign* sign = signOf(c);
    spoken += sign ? std::string(sign->spoken) : std::string(1, c);
    inItem = true;
  }
  return inItem ? spoken + '.' : spoken;
}

}  // namespace tikora
