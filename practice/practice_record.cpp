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

}  // namespace tikora
