#pragma once

#include <cstdint>
#include <string>

#include "exercise_export.h"
#include "voice_check.h"
#include "whole_files.h"

namespace tikora {

// The system's words for an error number, in the learner's language when
// the C library has it.
std::string systemReason(std::int32_t code);

// Why tikora-gen will not put its file in `path`'s place.
std::string placeMessage(const std::string& path, const PlaceCheck& check);

// A file that could not be written, with the system's reason.
std::string writeMessage(const std::string& path, std::int32_t code);

// Why `voice` cannot speak.
std::string voiceMessage(const std::string& voice, const VoiceCheck& check);

// Why the export of `job` (written under temporary names for `job.audioName`
// and `job.keyName`) failed: the line tikora-gen writes on standard error.
std::string exportMessage(const ExportJob& job, const ExportOutcome& outcome);

}  // namespace tikora
