#pragma once

#include <string>

namespace tikora {

// The groups text as a screen reader should read it: the number of groups,
// then each group on its own, its characters spelled one by one
// ("2 gruppi. K X Q Z T. 4 0 1 7 7."). An empty text says so.
std::string spokenGroups(const std::string& testogruppi);

// A keyed text of any material (signs.h) as a screen reader should read it:
// each item on its own, its characters spelled one by one, punctuation and
// prosigns by their names ("C Q. segno K N. 5 N N punto interrogativo.").
std::string spokenText(const std::string& keyed);

}  // namespace tikora
