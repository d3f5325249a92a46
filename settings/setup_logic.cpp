/*
 * Maps sample rates to the dialog's option indexes, and stores a dialog's choice in a Modulo1.
 */
#include "setup_logic.h"

#include <iterator>

#include "bounds.h"
#include "number.h"

namespace tikora {

int opzionePerFrequenza(std::int32_t fcamp) {
  for (std::size_t k = 0; k < std::size(kRateOptions); ++k)
    if (kRateOptions[k] == fcamp) return static_cast<int>(k);
  return -1;
}

void applicaSetup(Modulo1& m, int option, const std::string& ampText) {
  // An index outside the three, such as -1, keeps the current fcamp, while the amplitude is set
  // regardless.
  if (option >= 0 && option < static_cast<int>(std::size(kRateOptions)))
    m.fcamp = kRateOptions[option];
  m.ampiezza = limitaAmpiezza(textToNumber(ampText));
}

}  // namespace tikora
