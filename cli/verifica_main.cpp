// tikora-verifica: checks a copy against the sent groups.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli_language.h"
#include "copy_report.h"
#include "copy_score.h"
#include "input_file.h"
#include "standard_output.h"
#include "translation.h"

namespace {

using tikora::translated;
using tikora::withArgs;

// Shown on standard output for --help, and on standard error after any command line mistake.
const char* const kUsage =
    "usage: tikora-verifica SENT COPY [--json]\n"
    "\n"
    "Compares the groups you copied (COPY) with the groups that were sent\n"
    "(SENT, for example what tikora-gen printed) and reports the error rate,\n"
    "the groups copied perfectly, the characters most often confused and the\n"
    "two texts aligned with every error marked. Either file may be - for\n"
    "standard input. Blanks, line breaks and letter case do not matter; lines\n"
    "of SENT that begin with # (the head of an answer key) are left out.\n"
    "A prosign such as <AR> is one character; <AR> and +, <BT> and =,\n"
    "<KN> and (, × and X sound the same and count as the same.\n"
    "\n"
    "  --json  print the figures as one JSON object instead\n"
    "\n"
    "Exit status: 0 done, 1 a file could not be read or holds no groups, or the\n"
    "output could not be written, 2 a malformed command line.\n";

// Handles command line mistakes: prints the error and the full usage on standard error, and
// returns status 2 as the usage text promises.
int usage(const std::string& error) {
  std::cerr << "tikora-verifica: " << error << "\n\n" << kUsage;
  return 2;
}

// Handles run-time failures such as an unreadable file, a SENT with no groups or unwritable
// output: one line on standard error, status 1.
int failure(const std::string& error) {
  std::cerr << "tikora-verifica: " << error << '\n';
  return 1;
}

// Prints `text` on standard output: 0 when every byte got there, else 1 with
// the reason on standard error.
int print(const std::string& text) {
  // Since printAndClose closes standard output, print is meant to be called once, with main
  // returning its result.
  const std::optional<std::string> error = tikora::printAndClose(text);
  return error ? failure(withArgs(translated("tikora-verifica",
                                             "impossibile scrivere sullo standard output: %1"),
                                  {*error}))
               : 0;
}

}  // namespace

int main(int argc, char** argv) {
  tikora::useCommandLineLanguage();
  std::vector<std::string> files;
  bool json = false;
  // Arguments are read in order, so "--help -x" prints the usage with status 0, while "-x --help"
  // stops at -x with status 2.
  for (int k = 1; k < argc; ++k) {
    const std::string arg = argv[k];
    if (arg == "--help" || arg == "-h") return print(kUsage);
    // A lone "-" is not taken as an option, because options need more than one character; it names
    // standard input.
    if (arg == "--json")
      json = true;
    else if (arg.size() > 1 && arg[0] == '-')
      return usage("unknown option " + arg);
    else
      files.push_back(arg);
  }
  if (files.size() != 2) return usage("needs two files, SENT and COPY");
  // Standard input can be read only once, so it cannot serve as both texts.
  if (files[0] == "-" && files[1] == "-") return usage("only one of SENT and COPY can be -");

  // Both reads share this string; whichever fails leaves its reason in it.
  std::string error;
  const auto sent = tikora::readInput(files[0], error);
  if (!sent) return failure(error);
  const auto copy = tikora::readInput(files[1], error);
  if (!copy) return failure(error);
  const tikora::CopyComparison comparison = tikora::compareCopy(*sent, *copy);
  // Zero counted groups, as with a SENT made only of # head lines, leaves nothing to score.
  if (comparison.score.groups == 0)
    return failure(
        withArgs(translated("tikora-verifica", "«%1» non contiene gruppi inviati"), {files[0]}));

  // The JSON holds only the score figures, while the text report also needs the alignment from the
  // whole comparison.
  return print(json ? tikora::jsonReport(comparison.score) : tikora::textReport(comparison));
}
