#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tikora {

// The texts of the layers without Qt (core/, settings/, practice/, cli/) in
// the learner's language. Each is written in Italian, marked with its
// context as Qt Linguist groups texts: translated("CopyReport", "Errori: ").
// A program installs how its texts are looked up (Qt's translator in the
// windowed programs, gettext in the command-line ones); until then, and for
// every text without a translation, the Italian text is kept as written.
using TextLookup = std::string (*)(const char* context, const char* source);

void setTextLookup(TextLookup lookup);

std::string translated(const char* context, const char* source);

// Marks a text for the translations where it is written down, to be looked
// up later (as Qt's QT_TRANSLATE_NOOP): TIKORA_TEXT("Context", "...").
#define TIKORA_TEXT(context, text) text

// `pattern` with %1, %2, ... replaced by the arguments in turn, as Qt's
// QString::arg does ("%1 gruppi" with "48" is "48 gruppi").
std::string withArgs(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace tikora
