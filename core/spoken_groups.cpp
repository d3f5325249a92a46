#include "spoken_groups.h"

#include <sstream>
#include <vector>

namespace tikora {

std::string spokenGroups(const std::string& testogruppi) {
  std::vector<std::string> groups;
  std::istringstream words(testogruppi);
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

}  // namespace tikora
