/*
 * Turns a character-set choice into the label the learner sees, and a kind into the name the
 * history stores and back again.
 */
#include "practice_record.h"

namespace tikora {

std::string characterSetLabel(const CharacterSetChoice& choice) {
  switch (choice.kind) {
    case CharacterSetKind::Koch:
      return "Koch " + std::to_string(choice.kochLesson);
    case CharacterSetKind::Custom:
      return choice.custom;
    case CharacterSetKind::All:
      break;
  }
  return "tutti";
}

std::string_view characterSetKindName(CharacterSetKind kind) {
  switch (kind) {
    case CharacterSetKind::Koch:
      return "koch";
    case CharacterSetKind::Custom:
      return "scelti";
    case CharacterSetKind::All:
      break;
  }
  return "tutti";
}

// Matches against characterSetKindName for each of the three kinds, so the two stay inverse; an
// unknown name gives nullopt.
std::optional<CharacterSetKind> characterSetKindFromName(std::string_view name) {
  for (CharacterSetKind kind :
       {CharacterSetKind::All, CharacterSetKind::Koch, CharacterSetKind::Custom})
    if (characterSetKindName(kind) == name) return kind;
  return std::nullopt;
}

}  // namespace tikora
