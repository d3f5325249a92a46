#include "ui_language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "translation.h"
#include "ui_languages.h"

namespace tikora {
namespace {

std::string qtLookup(const char* context, const char* source) {
  return QCoreApplication::translate(context, source).toStdString();
}

// The system's languages, none under the C or POSIX locale (whose texts are
// the program's own, whatever LANGUAGE says, as for the C library).
std::vector<std::string> systemLanguages() {
  const QLocale system = QLocale::system();
  std::vector<std::string> languages;
  if (system.language() == QLocale::C) return languages;
  for (const QString& language : system.uiLanguages()) languages.push_back(language.toStdString());
  return languages;
}

// Installs the translation `file` (or the one QTranslator falls back to,
// "tikora_en" for "tikora_en_US"); the path of the file loaded, else empty.
QString install(QCoreApplication& app, const QString& file, const QString& folder) {
  auto* translator = new QTranslator(&app);
  if (translator->load(file, folder) && QCoreApplication::installTranslator(translator))
    return translator->filePath();
  delete translator;
  return {};
}

QString& shownLanguage() {
  static QString language = QStringLiteral("it");
  return language;
}

}  // namespace

QLocale shownLocale() {
  QLocale locale(shownLanguage());
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale;
}

QString shownDecimal(double value) { return shownLocale().toString(value, 'f', 1); }

QString useUserLanguage(QCoreApplication& app) {
  setTextLookup(qtLookup);
  QString shown = QStringLiteral("it");
  for (const std::string& name : catalogueNames(systemLanguages())) {
    const QString path = install(app, QStringLiteral("tikora_") + QString::fromStdString(name),
                                 QStringLiteral(":/i18n"));
    if (!path.isEmpty()) {
      shown = QFileInfo(path).completeBaseName().mid(QStringLiteral("tikora_").size());
      break;
    }
  }
  install(app, QStringLiteral("qtbase_") + shown,
          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  shownLanguage() = shown;
  return shown;
}

}  // namespace tikora
