#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

namespace tikora {

// Shows the program in the learner's language: installs the program's own
// translation for the first of the system's languages that has one
// (QLocale::uiLanguages(), from LANGUAGE, LC_ALL, LC_MESSAGES and LANG),
// Qt's own texts (the buttons of questions, the file dialog) in that same
// language, and the lookup of the texts made without Qt. The program keeps
// its Italian texts under an Italian, C or POSIX locale, and when no
// language before Italian in the list has a translation. Returns the
// language shown: "it", or the name of the translation loaded ("en").
QString useUserLanguage(QCoreApplication& app);

// The locale of the language shown, for the numbers written in texts:
// "12,5" in Italian (also before useUserLanguage), "12.5" in English,
// without group separators ("1234,5").
QLocale shownLocale();

// A number with one decimal as the language shown writes it.
QString shownDecimal(double value);

}  // namespace tikora
