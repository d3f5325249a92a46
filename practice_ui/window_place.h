#pragma once

#include <QRect>

class QSettings;
class QWidget;

namespace tikora {

// The window's size at its first run on a screen whose free area is
// `available`: room for the settings, the copy box, Verifica and the result
// side by side, within the screen.
QRect firstPlace(const QRect& available);

// The size and place the window had when it was last closed, or its first
// place on the screen it opens on.
void placeWindow(QWidget* window, const QSettings& store);
void rememberPlace(const QWidget* window, QSettings& store);

}  // namespace tikora
