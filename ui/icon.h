#pragma once

#include <QIcon>

namespace tikora {

// The program's icon, drawn at 16 x 16 (the window icon) and 32 x 32: a
// Morse key's dot and dash on a blue tile.
QIcon programIcon();
QPixmap programPixmap(int size);

}  // namespace tikora
