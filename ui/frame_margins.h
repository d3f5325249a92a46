#pragma once

#include <QMargins>
#include <QWidget>

namespace tikora {

// The widths of a window's frame (title bar and borders) on each side, as far
// as the window system has told them; zero before that.
inline QMargins frameMarginsOf(const QWidget& window) {
  const QRect outer = window.frameGeometry();
  const QRect inner = window.geometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

}  // namespace tikora
