#pragma once

#include <string>

namespace tikora {

// The groups text as a screen reader should read it: the number of groups,
// then each group on its own, its characters spelled one by one
// ("2 gruppi. K X Q Z T. 4 0 1 7 7."). An empty text says so.
std::string spokenGroups(const std::string& testogruppi);

}  // namespace tikora
