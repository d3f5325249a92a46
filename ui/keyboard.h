#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <limits>

#include "key_queue.h"

namespace tikora {

// Enter and keypad Enter press the button while it has the focus. Outside a
// QDialog no button becomes the window's default, so Enter typed in a text
// box still presses nothing.
inline void pressedByEnter(QPushButton* b) { b->setAutoDefault(true); }

// A text box holds any text, however long.
inline void withoutLengthLimit(QLineEdit* box) {
  box->setMaxLength(std::numeric_limits<int>::max());
}

// A window keeps its focus where it is while a queued key press is handled:
// buttons would otherwise take the Up arrow as a move to the previous stop.
inline bool keepsFocus() { return handlingQueuedKey(); }

}  // namespace tikora
