/*
 * Gives a window its remembered size and place from the settings under kGeometry, or else a first
 * size centred in the screen's free area, and stores the geometry back.
 */
#include "window_place.h"

#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>

#include "settings_keys.h"

namespace tikora {
namespace {

using settings_keys::kGeometry;
// What the exercise page needs with the result beside the copy box.
constexpr int kFirstWidth = 1100;
constexpr int kFirstHeight = 640;
// Left for the window's frame and title.
constexpr int kFrameWidth = 20;
constexpr int kFrameHeight = 60;

}  // namespace

// The size is capped by the free area minus the frame, with a floor of 320 by 240. For a free area
// of 1366 by 768, this gives min(1100, 1346) by min(640, 708), which is 1100 by 640, centred.
QRect firstPlace(const QRect& available) {
  const QSize size(std::min(kFirstWidth, available.width() - kFrameWidth),
                   std::min(kFirstHeight, available.height() - kFrameHeight));
  QRect place(QPoint(), size.expandedTo(QSize(320, 240)));
  place.moveCenter(available.center());
  return place;
}

void placeWindow(QWidget* window, const QSettings& store) {
  // restoreGeometry fails on an empty or unusable value, as on a first run, and execution then
  // falls through to the first place.
  if (window->restoreGeometry(store.value(kGeometry).toByteArray())) return;
  const QScreen* screen = window->screen();
  // With no screen known, a 1366 by 768 free area is assumed.
  const QRect place = firstPlace(screen ? screen->availableGeometry() : QRect(0, 0, 1366, 768));
  window->resize(place.size());
  window->move(place.topLeft());
}

void rememberPlace(const QWidget* window, QSettings& store) {
  store.setValue(kGeometry, window->saveGeometry());
}

}  // namespace tikora
