/*
 * Parses and cross-checks the options that choose the material and the Farnsworth rule; the option
 * parser sends such names here and calls checkMaterialOptions once every option is read.
 */
#include "material_options.h"

#include "material.h"

namespace tikora {

bool isMaterialOption(std::string_view name) {
  return name == "--koch-order" || name == "--farnsworth" || name == "--material" ||
         name == "--text-file" || name == "--word-list";
}

std::string readMaterialOption(std::string_view name, const std::string& value, GenOptions& o) {
  if (name == "--koch-order") {
    if (value != "standard" && value != "extended")
      return "--koch-order must be standard or extended";
    o.extendedKoch = value == "extended";
  } else if (name == "--farnsworth") {
    if (value != "average" && value != "standard")
      return "--farnsworth must be average or standard";
    o.standardFarnsworth = value == "standard";
  } else if (name == "--material") {
    if (!materialKind(value)) return "--material must be groups, words, calls, qcodes or qso";
    o.material = value;
  } else {
    if (value.empty()) return std::string(name) + " needs a file name";
    (name == "--text-file" ? o.textFile : o.wordList) = value;
  }
  return {};
}

std::string checkMaterialOptions(const GenOptions& o) {
  const MaterialKind kind = materialKind(o.material.value_or("groups")).value();
  // The rules are checked in a fixed order and only the first one broken is reported.
  if (o.textFile && o.text) return "--text and --text-file exclude each other";
  if (o.textFile && (o.koch || o.chars)) return "--text-file is not drawn: no --koch or --chars";
  if ((o.text || o.textFile) && kind != MaterialKind::Groups)
    return "--material is not used with --text or --text-file";
  if ((o.koch || o.chars) && kind != MaterialKind::Groups && kind != MaterialKind::Words)
    return "--koch and --chars choose the characters of groups or words only";
  if (o.wordList && kind != MaterialKind::Words) return "--word-list needs --material words";
  // The Farnsworth rule chooses how --effective-cpm stretches the spaces, so it is refused without
  // that option.
  if (o.standardFarnsworth && !o.effectiveCpm) return "--farnsworth needs --effective-cpm";
  return {};
}

}  // namespace tikora
