#pragma once

#include <QLabel>

class QDialog;
class QDialogButtonBox;
class QGroupBox;
class QScrollArea;
class QTextBrowser;

namespace tikora {

// A label for `buddy`, whose access key takes the focus there.
QLabel* buddyLabel(const QString& text, QWidget* buddy);
// A label that wraps its text and whose text can be selected and copied.
QLabel* wrappingLabel(const char* objectName);
// A dialog's buttons: `ok` (text and object name), which accepts it, and
// Annulla, which rejects it.
QDialogButtonBox* dialogButtons(QDialog* dialog, const QString& ok, const char* okName);
// A page that scrolls when the window is smaller than it (large fonts, high
// scaling) instead of squeezing its controls.
QScrollArea* scrolling(QWidget* page);

// The object names and texts of a result box.
struct ResultBoxNames {
  QString title;    // the box's caption, in the learner's language
  const char* box;  // the object names of the box and its parts
  const char* summary;
  const char* details;
  const char* alignment;
  QString alignmentLabel;  // the aligned texts' accessible name
};

// A box with a result: a sentence in bold, its figures, and the sent and
// received texts aligned with every error marked.
struct ResultBox {
  QGroupBox* box;
  QLabel* summary;
  QLabel* details;
  QTextBrowser* alignment;
};
ResultBox resultBox(const ResultBoxNames& names);

// Scrolls `area` so that the whole of `widget`, on its page, is in view with
// a little room around it (not only a text box's cursor, as
// QScrollArea::ensureWidgetVisible does), once the page is laid out anew.
void bringIntoView(QScrollArea* area, QWidget* widget);

}  // namespace tikora
