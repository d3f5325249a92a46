#include "spoken_groups.h"

#include <sstream>
#include <vector>

#include "translation.h"

namespace tikora {

std::string spokenGroups(const std::string& testogruppi) {
  std::vector<std::string> groups;
  std::istringstream words(testogruppi);
  for (std::string word; words >> word;) groups.push_back(word);
  if (groups.empty()) return translated("SpokenGroups", "Nessun gruppo.");

  const std::string count = groups.size() == 1 ? translated("SpokenGroups", "%1 gruppo.")
                                               : translated("SpokenGroups", "%1 gruppi.");
  std::string spoken = withArgs(count, {std::to_string(groups.size())});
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

}  // namespace tikora
