#include "cli_language.h"

#include <libintl.h>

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
  if (names.empty()) return;
  // gettext reads the languages in LANGUAGE under any messages locale but C;
  // C.UTF-8 is built into the C library, so the language needs no locale
  // installed, and the other categories (numbers) stay C.
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ":") + name;
  if (setenv("LANGUAGE", list.c_str(), 1) != 0 || !std::setlocale(LC_MESSAGES, "C.UTF-8")) return;
  bindtextdomain(kDomain, catalogueFolder().c_str());
  bind_textdomain_codeset(kDomain, "UTF-8");
  setTextLookup(gettextLookup);
}

}  // namespace tikora
