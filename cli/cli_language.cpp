#include "cli_language.h"

#include <libintl.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "translation.h"
#include "ui_languages.h"

namespace tikora {
namespace {

constexpr const char* kDomain = "tikora";

// lconvert writes a text's Qt context as its gettext context, "Context|".
std::string gettextLookup(const char* context, const char* source) {
  const std::string key = std::string(context) + "|\004" + source;
  const char* found = dgettext(kDomain, key.c_str());
  return found == key.c_str() ? std::string(source) : std::string(found);
}

// The catalogues lie beside the program: <prefix>/share/locale for
// <prefix>/bin, in the build folder as where it is installed.
std::string catalogueFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return TIKORA_LOCALEDIR;
  return (program.parent_path() / TIKORA_LOCALEDIR_FROM_BIN).lexically_normal().string();
}

const char* variable(const char* name) { return std::getenv(name); }

}  // namespace

void useCommandLineLanguage() {
  const std::vector<std::string> names = catalogueNames(preferredLanguages(
      variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG")));
  const std::string folder = catalogueFolder();
  const auto found = std::find_if(names.begin(), names.end(), [&](const std::string& name) {
    std::error_code error;
    return std::filesystem::is_regular_file(folder + '/' + name + "/LC_MESSAGES/" + kDomain + ".mo",
                                            error);
  });
  // gettext reads the language in LANGUAGE under any messages locale but C;
  // C.UTF-8 is built into the C library, so the language needs no locale
  // installed, and the other categories (numbers) stay C. Without a
  // translation the program speaks its Italian, and so do the system's
  // words for errors (strerror) where the C library has them in Italian.
  const char* language = found == names.end() ? "it" : found->c_str();
  if (setenv("LANGUAGE", language, 1) != 0 || !std::setlocale(LC_MESSAGES, "C.UTF-8")) return;
  if (found == names.end()) return;
  bindtextdomain(kDomain, folder.c_str());
  bind_textdomain_codeset(kDomain, "UTF-8");
  setTextLookup(gettextLookup);
}

}  // namespace tikora
