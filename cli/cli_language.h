#pragma once

namespace tikora {

// Shows the command-line programs' messages and reports in the learner's
// language, chosen as the windowed programs choose theirs: the catalogue of
// the first language in LANGUAGE (or in LC_ALL, LC_MESSAGES, LANG) that has
// one, read with gettext; Italian under an Italian, C or POSIX locale. The
// catalogues are made at build time from the same Qt Linguist files as the
// windows' translations. Numbers are read and written as before.
void useCommandLineLanguage();

}  // namespace tikora
