/*
 * Links tikora-gen's options to the input reader and to the material draws, for --text-file and
 * --material.
 */
#include "material_draw.h"

#include "input_file.h"
#include "material_source.h"

namespace tikora {

std::string readTextFile(GenOptions& o) {
  if (!o.textFile) return {};
  std::string error;
  o.text = readInput(*o.textFile, error);
  return error;
}

std::optional<Generator::GroupDraw> materialDraw(const GenOptions& o, const Lesson& lesson,
                                                 std::string& error) {
  // An absent --material means groups, and a name materialKind does not know falls back to groups
  // too.
  const MaterialKind kind =
      materialKind(o.material.value_or("groups")).value_or(MaterialKind::Groups);
  return materialDraw(kind, o.wordList, lesson.alphabet, error);
}

}  // namespace tikora
