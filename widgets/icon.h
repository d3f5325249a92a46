#pragma once

#include <QColor>
#include <QIcon>

namespace tikora {

// The tile of the main program's icon and of the practice program's.
inline const QColor kProgramTile(0, 0, 160);
inline const QColor kPracticeTile(0, 112, 48);

// The program's icon, drawn at 16 x 16 (the window icon) and 32 x 32: a
// Morse key's dot and dash on a tile, blue for the main program, green for
// the practice program.
QIcon programIcon(const QColor& tile = kProgramTile);
QPixmap programPixmap(int size, const QColor& tile = kProgramTile);
// The same drawing as a scalable (SVG) file's text; `program` and `colour`
// name the program and the tile in its comment.
QString programSvg(const QString& program, const QString& colour,
                   const QColor& tile = kProgramTile);

// A fully transparent icon, for a window that shows no icon. A window must
// still carry one: window managers draw a stand-in of their own (openbox its
// generic icon) on a window that has none.
QIcon noIcon();

}  // namespace tikora
