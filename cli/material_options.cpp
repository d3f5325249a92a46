#include "material_options.h"

namespace tikora {

bool isMaterialOption(std::string_view name) {
  return name == "--koch-order" || name == "--farnsworth";
}

std::string readMaterialOption(std::string_view name, const std::string& value, GenOptions& o) {
  if (name == "--koch-order") {
    if (value != "standard" && value != "extended")
      return "--koch-order must be standard or extended";
    o.extendedKoch = value == "extended";
  } else {  // --farnsworth
    if (value != "average" && value != "standard")
      return "--farnsworth must be average or standard";
    o.standardFarnsworth = value == "standard";
  }
  return {};
}

}  // namespace tikora
