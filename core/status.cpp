#include "status.h"

namespace tikora {

std::string statoErrore(std::int32_t code) {
  std::string text = "Stato: errore n. ";
  if (code >= 0) text += ' ';
  text += std::to_string(code);
  return text;
}

}  // namespace tikora
