#pragma once

#include <cstdint>
#include <string>

namespace tikora {

// Why a voice of espeak-ng cannot speak.
enum class VoiceProblem {
  None,
  NoLibrary,  // libespeak-ng is not installed
  NoData,     // its data cannot be read: `code`, `dataPath`
  NoVoice,    // the data has no such voice, or it makes no sound
  Stopped,    // the library ended the process: `code` is the exit status, or the signal
};

struct VoiceCheck {
  VoiceProblem problem = VoiceProblem::None;
  // The system's error number for NoData when the library gives one (else
  // the library's own status, with `libraryMessage`).
  std::int32_t code = 0;
  bool signal = false;  // Stopped by a signal rather than by exit()
  std::string dataPath;
  std::string libraryMessage;
  bool ok() const { return problem == VoiceProblem::None; }
};

// Makes `voice` speak a word in a child process. espeak-ng ends the process
// that finds its data missing, and may crash on damaged data: the child
// takes that in the caller's place, before the caller has any file open.
// A voice that spoke is not tried again in the same process.
VoiceCheck checkVoice(const std::string& voice);

}  // namespace tikora
