#pragma once

#include <string>
#include <string_view>

#include "options.h"

namespace tikora {

// Whether `name` is one of the options that choose the material and the
// speed rule: --koch-order, --farnsworth, --material, --text-file,
// --word-list.
bool isMaterialOption(std::string_view name);

// Reads such an option's value into `o`; what was wrong with it, or empty.
std::string readMaterialOption(std::string_view name, const std::string& value, GenOptions& o);

// What is wrong with these options together, or empty.
std::string checkMaterialOptions(const GenOptions& o);

}  // namespace tikora
