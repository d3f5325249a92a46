#include "voice_check.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <set>
#include <sstream>

#include "posix_io.h"
#include "shared_library.h"
#include "spoken_answers.h"

namespace tikora {
namespace {

// The library's own statuses lie above the system's error numbers.
constexpr std::int32_t kFirstLibraryStatus = 0x10000000;

// Runs in the child: what it found, as one line "PROBLEM CODE" then the data
// folder and the library's message on lines of their own.
std::string tryVoice(const std::string& voice) {
  const SharedLibrary library("libespeak-ng.so.1");
  decltype(&espeak_ng_InitializePath) initializePath = nullptr;
  decltype(&espeak_ng_Initialize) initialize = nullptr;
  decltype(&espeak_ng_GetStatusCodeMessage) statusMessage = nullptr;
  decltype(&espeak_Info) info = nullptr;
  if (!library.bind(initializePath, "espeak_ng_InitializePath") ||
      !library.bind(initialize, "espeak_ng_Initialize") ||
      !library.bind(statusMessage, "espeak_ng_GetStatusCodeMessage") ||
      !library.bind(info, "espeak_Info"))
    return std::to_string(int(VoiceProblem::NoLibrary)) + " 0\n";
  initializePath(nullptr);
  const char* path = nullptr;
  info(&path);
  const std::string folder = path ? path : "";
  espeak_ng_ERROR_CONTEXT context = nullptr;
  const espeak_ng_STATUS status = initialize(&context);
  if (status != ENS_OK) {
    char text[512] = "";
    statusMessage(status, text, sizeof text);
    return std::to_string(int(VoiceProblem::NoData)) + ' ' + std::to_string(status) + '\n' +
           folder + '\n' + text + '\n';
  }
  SpeakPlan plan;
  plan.voice = voice;
  if (speak("a", plan).empty())
    return std::to_string(int(VoiceProblem::NoVoice)) + " 0\n" + folder + '\n';
  return "0 0\n";
}

std::string readAll(int fd) {
  std::string text;
  char buffer[512];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0) {
      text.append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0 || errno != EINTR) {
      return text;
    }
  }
}

// Makes the voice speak in a child process, and reads what it found.
VoiceCheck tryInChild(const std::string& voice) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return {VoiceProblem::Stopped, errno, false, {}, {}};
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ends[0]);
    // The library's own messages are not the learner's (ours say it), and
    // the caller's standard output is its own.
    const int quiet = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (quiet >= 0) {
      ::dup2(quiet, STDOUT_FILENO);
      ::dup2(quiet, STDERR_FILENO);
    }
    const std::string found = tryVoice(voice);
    _exit(writeFully(ends[1], found.data(), found.size()) ? 0 : 1);
  }
  ::close(ends[1]);
  if (child < 0) {
    const int code = errno;
    ::close(ends[0]);
    return {VoiceProblem::Stopped, code, false, {}, {}};
  }
  const std::string found = readAll(ends[0]);
  ::close(ends[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  VoiceCheck check;
  std::istringstream lines(found);
  int problem = -1;
  const bool told = lines >> problem >> check.code && problem >= 0 &&
                    problem <= static_cast<int>(VoiceProblem::Stopped);
  if (!(WIFEXITED(status) && WEXITSTATUS(status) == 0 && told)) {
    check.problem = VoiceProblem::Stopped;
    check.signal = WIFSIGNALED(status);
    check.code = check.signal ? WTERMSIG(status) : WEXITSTATUS(status);
    return check;
  }
  check.problem = static_cast<VoiceProblem>(problem);
  lines.ignore(1);
  std::getline(lines, check.dataPath);
  std::getline(lines, check.libraryMessage);
  if (check.code < kFirstLibraryStatus) check.libraryMessage.clear();
  return check;
}

}  // namespace

VoiceCheck checkVoice(const std::string& voice) {
  // A voice that spoke once is not tried again: a window that exports again
  // and again forks only the first time.
  static std::set<std::string> spoke;
  if (spoke.contains(voice)) return {};
  VoiceCheck check = tryInChild(voice);
  if (check.ok()) spoke.insert(voice);
  return check;
}

}  // namespace tikora
