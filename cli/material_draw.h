#pragma once

#include <optional>
#include <string>

#include "generator.h"
#include "lesson.h"
#include "options.h"

namespace tikora {

// Reads --text-file into `o.text`. Empty when done, else why not.
std::string readTextFile(GenOptions& o);

// The draw of --material words, calls, qcodes or qso; none for groups.
// `error` says why there is none when the word list cannot be had.
std::optional<Generator::GroupDraw> materialDraw(const GenOptions& o, const Lesson& lesson,
                                                 std::string& error);

}  // namespace tikora
