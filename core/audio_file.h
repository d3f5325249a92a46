#pragma once

namespace tikora {

// The exercise file: written by the generate command in the working folder,
// played by the player strip, removed when the program exits.
inline constexpr const char* kAudioFile = "drupo.wav";

}  // namespace tikora
