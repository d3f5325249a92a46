#pragma once

// Reads every text a window shows: its widgets' captions, titles, tool tips
// and accessible names and descriptions, its menus, tabs and actions, and
// its accessible tree; and finds access keys used twice. Shared by the
// language tests of both windowed programs.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStringList>
#include <QTabBar>
#include <QTranslator>
#include <QWidget>
#include <functional>
#include <map>

namespace tikora::test {

// Where a text is shown ("Tikora/trx text") and the text.
using Texts = std::map<QString, QString>;

// Texts that both languages write alike.
inline const QStringList kSameInBoth = {
    QStringLiteral("Tikora"), QStringLiteral("OK"), QStringLiteral("Setup"),
    QStringLiteral("&Setup"), QStringLiteral("&About"), QStringLiteral("About"),
    QStringLiteral("&Info && Setup"), QStringLiteral("Info & Setup"),
    QStringLiteral("&System Info..."), QStringLiteral("System Info..."),
    QStringLiteral("Tr/Tf (ms)"), QStringLiteral("&File"), QStringLiteral("File"),
    // Qt's own, in English where Qt has no translation of its own
    QStringLiteral("Scroll Left"), QStringLiteral("Scroll Right"),
    // the names of sound file formats
    QStringLiteral("Ogg Vorbis"), QStringLiteral("Ogg Opus"), QStringLiteral("FLAC"),
    QStringLiteral("WAV"), QStringLiteral("MP3")};

// A text worth comparing: it has letters, and is not the program's own
// numbers ("35", "11025Hz", "0:00/0:00", "Volume 100%").
inline bool hasWords(const QString& text) {
  static const QRegularExpression words(QStringLiteral("[A-Za-zÀ-ÿ]{3,}"));
  static const QRegularExpression figures(
      QStringLiteral("^(\\d+Hz|Volume \\d+%|\\d+% volume|[\\d:/ ]*)$"));
  return words.match(text).hasMatch() && !figures.match(text).hasMatch() &&
         !kSameInBoth.contains(text);
}

// The groups of an exercise, random in each walk, written and spelled, and
// its length.
inline QString withoutGroups(QString text) {
  static const QRegularExpression written(QStringLiteral("\\b[A-Z0-9]{5}\\b"));
  static const QRegularExpression spelled(QStringLiteral("\\b([A-Z0-9] ){4}[A-Z0-9]\\."));
  static const QRegularExpression clock(QStringLiteral("\\b\\d+:\\d\\d\\b"));
  return text.replace(written, QStringLiteral("#####"))
      .replace(spelled, QStringLiteral("# # # # #."))
      .replace(clock, QStringLiteral("#:##"));
}

inline void add(Texts& out, const QString& where, const QString& text) {
  if (!text.isEmpty()) out[where] = withoutGroups(text);
}

// The accessible object `a` and those below it, by their place in the tree.
inline void walkAccessible(QAccessibleInterface* a, const QString& where, Texts& out,
                           int depth = 0) {
  if (a == nullptr || depth > 12) return;
  add(out, where + QStringLiteral(" name"), a->text(QAccessible::Name));
  add(out, where + QStringLiteral(" description"), a->text(QAccessible::Description));
  for (int k = 0; k < a->childCount(); ++k)
    walkAccessible(a->child(k), where + QLatin1Char('/') + QString::number(k), out, depth + 1);
}

// Every text of `window`: its widgets' captions, titles, tool tips and
// accessible names, its menus and actions, and its accessible tree.
inline Texts walk(QWidget* window, const QString& label) {
  Texts out;
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* w : widgets) {
    const QString where = label + QLatin1Char('/') + w->objectName() + QLatin1Char('@') +
                          QString::number(widgets.indexOf(w));
    add(out, where + QStringLiteral(" title"), w->isWindow() ? w->windowTitle() : QString());
    add(out, where + QStringLiteral(" tip"), w->toolTip());
    add(out, where + QStringLiteral(" name"), w->accessibleName());
    add(out, where + QStringLiteral(" description"), w->accessibleDescription());
    if (auto* l = qobject_cast<QLabel*>(w)) add(out, where + QStringLiteral(" text"), l->text());
    if (auto* b = qobject_cast<QAbstractButton*>(w))
      add(out, where + QStringLiteral(" text"), b->text());
    if (auto* m = qobject_cast<QMenu*>(w)) add(out, where + QStringLiteral(" title"), m->title());
    if (auto* g = qobject_cast<QGroupBox*>(w))
      add(out, where + QStringLiteral(" title"), g->title());
    if (auto* bar = qobject_cast<QTabBar*>(w)) {
      for (int k = 0; k < bar->count(); ++k) {
        add(out, where + QStringLiteral(" tab ") + QString::number(k), bar->tabText(k));
        add(out, where + QStringLiteral(" tab tip ") + QString::number(k), bar->tabToolTip(k));
      }
    }
    if (auto* e = qobject_cast<QLineEdit*>(w))
      add(out, where + QStringLiteral(" placeholder"), e->placeholderText());
    for (QAction* a : w->actions()) {
      add(out, where + QStringLiteral(" action ") + a->objectName(), a->text());
      add(out, where + QStringLiteral(" action tip ") + a->objectName(), a->toolTip());
    }
  }
  walkAccessible(QAccessible::queryAccessibleInterface(window), label + QStringLiteral(" a11y"),
                 out);
  return out;
}

// The access keys of the captions shown together: each letter once.
inline QString repeatedAccessKey(const QStringList& captions) {
  QMap<QChar, QString> keys;
  for (const QString& caption : captions) {
    for (qsizetype k = 0; k + 1 < caption.size(); ++k) {
      if (caption[k] != QLatin1Char('&')) continue;
      if (caption[k + 1] == QLatin1Char('&')) {
        ++k;
        continue;
      }
      const QChar key = caption[k + 1].toLower();
      if (keys.contains(key)) return caption + QStringLiteral(" and ") + keys[key];
      keys[key] = caption;
      break;
    }
  }
  return {};
}

// Every window's own captions (buttons, labels, the menu bar's menus), and
// each menu's actions apart: the first two captions that share a key.
inline QString repeatedAccessKeys(QWidget* window) {
  QStringList captions;
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) captions << b->text();
  for (QLabel* l : window->findChildren<QLabel*>()) captions << l->text();
  for (QGroupBox* g : window->findChildren<QGroupBox*>()) captions << g->title();
  for (QTabBar* bar : window->findChildren<QTabBar*>()) {
    for (int k = 0; k < bar->count(); ++k) captions << bar->tabText(k);
  }
  for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
    for (QAction* a : bar->actions()) captions << a->text();
  }
  QString repeated = repeatedAccessKey(captions);
  for (QMenu* menu : window->findChildren<QMenu*>()) {
    QStringList items;
    for (QAction* a : menu->actions()) items << a->text();
    if (repeated.isEmpty()) repeated = repeatedAccessKey(items);
  }
  return repeated;
}

// What `walkAll` finds with the program's own translation taken away for a
// while (Qt's own texts stay in their language): the Italian the texts are
// written in.
inline Texts inItalian(const std::function<Texts()>& walkAll) {
  const QList<QTranslator*> translators = qApp->findChildren<QTranslator*>();
  QList<QTranslator*> removed;
  for (QTranslator* t : translators) {
    if (t->filePath().contains(QStringLiteral("tikora_")) && QCoreApplication::removeTranslator(t))
      removed << t;
  }
  Texts italian = walkAll();
  for (QTranslator* t : removed) QCoreApplication::installTranslator(t);
  return italian;
}

// The texts of `italian` that `shown` does not show as it should: in Italian
// (`language` "it") each to the character, in another language none left
// in Italian.
inline QStringList languageFaults(const Texts& shown, const Texts& italian,
                                  const QString& language) {
  QStringList faults;
  for (const auto& [where, text] : italian) {
    const auto found = shown.find(where);
    if (found == shown.end()) {
      faults << where + QStringLiteral(": not shown");
    } else if (language == QStringLiteral("it")) {
      if (found->second != text)
        faults << where + QStringLiteral(": \"") + found->second + QStringLiteral("\" for \"") +
                      text + QLatin1Char('"');
    } else if (found->second == text && hasWords(text)) {
      faults << where + QStringLiteral(": left in Italian: \"") + text + QLatin1Char('"');
    }
  }
  return faults;
}

// Walks every window with `walkAll` (which adds the access keys used twice
// to its list) as shown and in Italian: every fault of the language shown,
// and the number of Italian texts compared.
inline QStringList languageCheck(const QString& language,
                                 const std::function<Texts(QStringList*)>& walkAll,
                                 std::size_t* compared) {
  QStringList repeatedKeys;
  const Texts shown = walkAll(&repeatedKeys);
  const Texts italian = inItalian([&] {
    QStringList ignored;
    return walkAll(&ignored);
  });
  *compared = italian.size();
  return languageFaults(shown, italian, language) + repeatedKeys;
}

}  // namespace tikora::test
