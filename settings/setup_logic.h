#pragma once

#include <cstdint>
#include <string>

#include "modulo1.h"

namespace tikora {

// The setup dialog's rules, without the widgets. Its three options stand for
// 11025, 22050 and 44100 Hz, in this order.
inline constexpr std::int32_t kRateOptions[] = {11025, 22050, 44100};

// The option to select for a sample rate, or -1 to leave the options alone.
int opzionePerFrequenza(std::int32_t fcamp);

// OK: the selected option's rate, and the amplitude read from its text and
// kept within 1000 to 32767.
void applicaSetup(Modulo1& m, int option, const std::string& ampText);

}  // namespace tikora
