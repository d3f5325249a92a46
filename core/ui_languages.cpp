/*
 * Works out the learner's languages from the locale variables and turns them into catalogue names
 * to try, most preferred first.
 */
#include "ui_languages.h"

#include <algorithm>

namespace tikora {
namespace {

bool isSet(const char* value) { return value != nullptr && *value != '\0'; }

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
    parts.push_back(text.substr(start, end - start));
  // The last part is always added, so text without a separator gives one part and "a::b" gives an
  // empty middle part.
  parts.push_back(text.substr(start));
  return parts;
}

void addOnce(std::vector<std::string>& names, const std::string& name) {
  if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
    names.push_back(name);
}

}  // namespace

std::vector<std::string> preferredLanguages(const char* language, const char* lcAll,
                                            const char* lcMessages, const char* lang) {
  const char* messages = isSet(lcAll) ? lcAll : isSet(lcMessages) ? lcMessages : lang;
  if (!isSet(messages)) return {};
  const std::string locale = messages;
  // A C or POSIX locale returns no languages even when LANGUAGE is set.
  if (locale == "C" || locale == "POSIX") return {};
  if (!isSet(language)) return {locale};
  std::vector<std::string> list;
  for (const std::string& entry : split(language, ':'))
    if (!entry.empty()) list.push_back(entry);
  return list;
}

std::vector<std::string> catalogueNames(const std::vector<std::string>& preferred) {
  std::vector<std::string> names;
  for (std::string entry : preferred) {
    // "en_US.UTF-8@euro" and "en-Latn-US" alike: language, script, country.
    entry = entry.substr(0, entry.find_first_of(".@"));
    std::replace(entry.begin(), entry.end(), '-', '_');
    const std::vector<std::string> parts = split(entry, '_');
    // split always yields at least one part, so front() exists even for an empty entry.
    const std::string& languageCode = parts.front();
    if (languageCode.empty() || languageCode == "C" || languageCode == "POSIX" ||
        languageCode == "it")
      break;
    // The country is the last part of two letters or three digits.
    std::string country;
    for (std::size_t k = 1; k < parts.size(); ++k)
      if (parts[k].size() == 2 || parts[k].size() == 3) country = parts[k];
    if (!country.empty()) addOnce(names, languageCode + '_' + country);
    addOnce(names, languageCode);
  }
  return names;
}

}  // namespace tikora
