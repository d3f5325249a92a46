#pragma once

#include <string>
#include <vector>

namespace tikora {

// The learner's languages as the C library reads them for messages: none
// when the messages' locale (LC_ALL, else LC_MESSAGES, else LANG) is unset,
// C or POSIX; else the list in LANGUAGE ("en_GB:de") when it is set, or
// that locale alone ("en_US.UTF-8"). Null stands for an unset variable.
std::vector<std::string> preferredLanguages(const char* language, const char* lcAll,
                                            const char* lcMessages, const char* lang);

// The catalogue names to try, in order, for languages listed most preferred
// first ("en_US.UTF-8", "en-GB", "de"): each language with its country, then
// alone ("en_US", "en"). The list ends at the first Italian, C or POSIX
// entry, since Italian is the language the texts are written in.
std::vector<std::string> catalogueNames(const std::vector<std::string>& preferred);

}  // namespace tikora
