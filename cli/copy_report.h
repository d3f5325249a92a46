#pragma once

#include <string>

#include "copy_score.h"

namespace tikora {

// The check of a copy as tikora-verifica prints it: a short report in
// Italian, with the sent and copied groups aligned and every error marked by
// a character.
std::string textReport(const CopyComparison& comparison);

// The score as one JSON object.
std::string jsonReport(const CopyScore& score);

}  // namespace tikora
