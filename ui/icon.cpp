/*
 * Paints the program's icon at any size on a 16-unit grid, and a fully transparent 16-pixel icon.
 */
#include "icon.h"

#include <QPainter>
#include <QPixmap>

namespace tikora {

QPixmap programPixmap(int size, const QColor& tile) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  // At 16 pixels or less the shapes stay unsmoothed, keeping the small icon's edges sharp.
  p.setRenderHint(QPainter::Antialiasing, size > 16);
  // One grid unit: at size 32, u is 2, so the dot is 8 x 8 at (4, 12).
  const double u = size / 16.0;
  p.setPen(Qt::NoPen);
  p.setBrush(tile);
  p.drawRoundedRect(QRectF(0, 0, size, size), 3 * u, 3 * u);
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(2 * u, 6 * u, 4 * u, 4 * u));            // dot
  p.drawRoundedRect(QRectF(7 * u, 6 * u, 7 * u, 4 * u), u, u);  // dash
  // The lever is drawn last, over the tile only.
  p.setBrush(QColor(255, 255, 0));
  p.drawRect(QRectF(2 * u, 12 * u, 12 * u, u));  // the key's lever
  return pixmap;
}

QIcon programIcon(const QColor& tile) {
  QIcon icon;
  icon.addPixmap(programPixmap(16, tile));
  icon.addPixmap(programPixmap(32, tile));
  return icon;
}

QIcon noIcon() {
  // Filled transparent first, since a new QPixmap's contents are undefined.
  QPixmap blank(16, 16);
  blank.fill(Qt::transparent);
  return QIcon(blank);
}

}  // namespace tikora
