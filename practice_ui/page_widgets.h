#pragma once

#include <QLabel>

class QScrollArea;

namespace tikora {

// A label for `buddy`, whose access key takes the focus there.
QLabel* buddyLabel(const char* text, QWidget* buddy);
// A label that wraps its text and whose text can be selected and copied.
QLabel* wrappingLabel(const char* objectName);
// A page that scrolls when the window is smaller than it (large fonts, high
// scaling) instead of squeezing its controls.
QScrollArea* scrolling(QWidget* page);

}  // namespace tikora
