/*
 * Builds the one-line error messages tikora-gen writes on standard error when a file cannot take
 * its place, a file cannot be written, a voice cannot speak or an export fails. Each message is
 * looked up with translated under the tikora-gen context and filled by withArgs, %1 and %2 taking
 * the path, voice or reason in order. exportMessage sends an export outcome on to writeMessage or
 * voiceMessage and adds the program's prefix, while placeMessage and voiceMessage fall back on
 * systemReason for an error number.
 */
#include "gen_files.h"

#include <cerrno>
#include <cstring>

#include "status.h"
#include "translation.h"

namespace tikora {
std::string systemReason(std::int32_t code) {
  // EAGAIN and EWOULDBLOCK get their own words, that another program is writing the file at this
  // moment, in place of the system's text; any other number goes to strerror.
  if (code == EAGAIN || code == EWOULDBLOCK)
    return translated("tikora-gen", "un altro programma lo sta scrivendo in questo momento");
  return std::strerror(code);
}

std::string placeMessage(const std::string& path, const PlaceCheck& check) {
  switch (check.obstacle) {
    case Obstacle::None:
      return {};
    case Obstacle::ReadOnly:
      return withArgs(translated("tikora-gen",
                                 "«%1» è di sola lettura e non viene sostituito; "
                                 "nessun file è stato scritto"),
                      {path});
    case Obstacle::Link:
      return withArgs(translated("tikora-gen",
                                 "«%1» è un collegamento simbolico: si scrive solo su un file "
                                 "normale; nessun file è stato scritto"),
                      {path});
    case Obstacle::Folder:
      return withArgs(translated("tikora-gen", "«%1» è una cartella; nessun file è stato scritto"),
                      {path});
    case Obstacle::Special:
      return withArgs(translated("tikora-gen",
                                 "«%1» non è un file normale (una FIFO o un "
                                 "dispositivo); nessun file è stato scritto"),
                      {path});
    case Obstacle::Locked:
      return withArgs(translated("tikora-gen",
                                 "«%1» è in scrittura da parte di un altro "
                                 "programma; nessun file è stato scritto"),
                      {path});
    // A system error has no words of its own and is reported below as a failed write with
    // check.code.
    case Obstacle::System:
      break;
  }
  return writeMessage(path, check.code);
}

std::string writeMessage(const std::string& path, std::int32_t code) {
  return withArgs(
      translated("tikora-gen", "impossibile scrivere «%1»: %2; nessun file è stato cambiato"),
      {path, systemReason(code)});
}

std::string voiceMessage(const std::string& voice, const VoiceCheck& check) {
  std::string why;
  switch (check.problem) {
    case VoiceProblem::None:
      return {};
    case VoiceProblem::NoLibrary:
      why = translated("tikora-gen",
                       "la libreria libespeak-ng non è installata (apt install libespeak-ng1)");
      break;
    case VoiceProblem::NoData:
      why = withArgs(translated("tikora-gen", "i suoi dati in «%1» non si leggono (%2)"),
                     {check.dataPath, check.libraryMessage.empty() ? systemReason(check.code)
                                                                   : check.libraryMessage});
      break;
    case VoiceProblem::NoVoice:
      why = translated("tikora-gen", "la voce non c'è o non produce suono");
      break;
    case VoiceProblem::Stopped:
      why = withArgs(
          check.signal
              ? translated("tikora-gen", "la libreria si è fermata (segnale %1)")
              : translated("tikora-gen", "la libreria ha terminato il processo (stato %1)"),
          {std::to_string(check.code)});
      break;
  }
  return withArgs(
      translated("tikora-gen",
                 "la voce «%1» di espeak-ng non può parlare: %2; nessun file è stato scritto"),
      {voice, why});
}

std::string exportMessage(const ExportJob& job, const ExportOutcome& outcome) {
  const std::string program = "tikora-gen: ";
  switch (outcome.problem) {
    case ExportProblem::None:
      return {};
    case ExportProblem::Generate:
      // File creation and write failures name the final audio file, not the temporary path it was
      // written under, with the outcome's error number.
      if (outcome.generate.problem == GenerateProblem::FileCreation ||
          outcome.generate.problem == GenerateProblem::FileWrite)
        return program + writeMessage(job.audioName, outcome.code);
      // The status line, as the main window shows it.
      return statusInLanguage(statusLine(outcome.generate));
    case ExportProblem::Voice:
      return program + voiceMessage(job.speech.voice, outcome.voice);
    case ExportProblem::Key:
      return program + writeMessage(job.keyName, outcome.code);
  }
  // Reached only for a problem value outside the listed enumerators.
  return {};
}

}  // namespace tikora
