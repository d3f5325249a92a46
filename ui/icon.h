#pragma once

#include <QIcon>

namespace tikora {

// The program's icon, drawn at 16 x 16 (the window icon) and 32 x 32: a
// Morse key's dot and dash on a blue tile.
QIcon programIcon();
QPixmap programPixmap(int size);
// The same drawing as a scalable (SVG) file's text.
QString programSvg();

// A fully transparent icon, for a window that shows no icon. A window must
// still carry one: window managers draw a stand-in of their own (openbox its
// generic icon) on a window that has none.
QIcon noIcon();

}  // namespace tikora
