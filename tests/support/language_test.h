#pragma once

// The language tests of both windowed programs (tests/ui/language_walk_test,
// tests/practice_ui/practice_language_test): each is told which language it
// should find (TIKORA_EXPECTED_LANGUAGE) and walks every window of its
// program (walkAll) as shown and in Italian. Under English no text may be
// left in Italian (but for names and signs both languages write alike);
// under Italian, C and POSIX every text is the Italian one, to the
// character, and the program's main texts are there; no two captions of a
// window share an access key.
#include <QObject>
#include <QtTest>

#include "text_walk.h"

namespace tikora::test {

class LanguageTest : public QObject {
  Q_OBJECT

 public:
  explicit LanguageTest(QString shown) : shown_(std::move(shown)) {}

 protected:
  // Every text of every window, adding the access keys used twice to the list.
  virtual Texts walkAll(QStringList* repeatedKeys) = 0;
  // How many Italian texts the walk finds at the least.
  virtual std::size_t fewestTexts() const = 0;
  // Texts of the program that must be shown in Italian (UTF-8).
  virtual std::vector<const char*> italianTexts() const = 0;

 private slots:
  void theLanguageIsTheOneExpected() {
    QCOMPARE(shown_, qEnvironmentVariable("TIKORA_EXPECTED_LANGUAGE"));
  }

  void everyTextIsInTheLanguageShown() {
    std::size_t compared = 0;
    const QStringList faults = languageCheck(
        shown_, [this](QStringList* keys) { return walkAll(keys); }, &compared);
    QVERIFY(compared > fewestTexts());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }

  void theItalianTextsAreTheProgramsOwn() {
    if (shown_ != QStringLiteral("it")) QSKIP("not shown in Italian");
    QStringList ignored;
    const Texts shown = walkAll(&ignored);
    QStringList values;
    for (const auto& entry : shown) values << entry.second;
    QStringList missing;
    for (const char* text : italianTexts())
      if (!values.contains(QString::fromUtf8(text))) missing << QString::fromUtf8(text);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
  }

 private:
  QString shown_;
};

}  // namespace tikora::test
