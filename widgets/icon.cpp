/*
 * Draws the program icon from one list of shapes on a 16-unit grid, so the bitmaps and the SVG
 * text show the same picture. programPixmap scales each part by size / 16 and paints it with
 * QPainter. programSvg writes the same parts in grid units under a 16 x 16 viewBox, and
 * programIcon bundles the 16 and 32 pixel bitmaps. A part whose colour is 0 takes the tile colour
 * passed in.
 */
#include "icon.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QRectF>

namespace tikora {
namespace {

// The icon on a 16 x 16 grid, back to front: the one description both the
// bitmaps and the scalable file are drawn from.
struct Part {
  enum class Form { Box, Disc };
  Form form;
  double x, y, width, height, corner;
  QRgb colour;
  const char* what;
};

// qRgb sets the alpha byte, so even black is nonzero; only the tile's 0 selects the colour
// argument.
constexpr Part kParts[] = {
    {Part::Form::Box, 0, 0, 16, 16, 3, 0, "tile"},  // in the program's colour
    {Part::Form::Disc, 2, 6, 4, 4, 0, qRgb(255, 255, 255), "dot"},
    {Part::Form::Box, 7, 6, 7, 4, 1, qRgb(255, 255, 255), "dash"},
    {Part::Form::Box, 2, 12, 12, 1, 0, qRgb(255, 255, 0), "the key's lever"},
};

QString number(double value) { return QString::number(value); }

}  // namespace

QPixmap programPixmap(int size, const QColor& tile) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  // With antialiasing only above 16 pixels, the 16 x 16 bitmap is drawn without blended edges.
  p.setRenderHint(QPainter::Antialiasing, size > 16);
  // At 32 pixels u is 2: the dash at (7, 6), 7 x 4 becomes (14, 12), 14 x 8.
  const double u = size / 16.0;
  p.setPen(Qt::NoPen);
  for (const Part& part : kParts) {
    p.setBrush(part.colour != 0 ? QColor(part.colour) : tile);
    const QRectF r(part.x * u, part.y * u, part.width * u, part.height * u);
    if (part.form == Part::Form::Disc)
      p.drawEllipse(r);
    else if (part.corner > 0)
      p.drawRoundedRect(r, part.corner * u, part.corner * u);
    else
      p.drawRect(r);
  }
  return pixmap;
}

QString programSvg(const QString& program, const QString& colour, const QColor& tile) {
  QString svg =
      QStringLiteral(
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<!-- %1's icon: a Morse key's dot and dash on a %2 tile, above its lever. -->\n"
          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" "
          "viewBox=\"0 0 16 16\">\n")
          .arg(program, colour);
  for (const Part& part : kParts) {
    const QString fill = (part.colour != 0 ? QColor(part.colour) : tile).name();
    if (part.form == Part::Form::Disc) {
      // A circle is given by its centre and radius: the dot at (2, 6), 4 x 4 becomes cx 4, cy 8, r
      // 2.
      svg += QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"/>\n")
                 .arg(number(part.x + part.width / 2), number(part.y + part.height / 2),
                      number(part.width / 2), fill);
      continue;
    }
    svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"")
               .arg(number(part.x), number(part.y), number(part.width), number(part.height));
    // One corner value serves for both radii, so the corners are round, not elliptical.
    if (part.corner > 0) svg += QStringLiteral(" rx=\"%1\" ry=\"%1\"").arg(number(part.corner));
    svg += QStringLiteral(" fill=\"%1\"/>\n").arg(fill);
  }
  svg += QStringLiteral("</svg>\n");
  return svg;
}

QIcon programIcon(const QColor& tile) {
  QIcon icon;
  icon.addPixmap(programPixmap(16, tile));
  icon.addPixmap(programPixmap(32, tile));
  return icon;
}

QIcon noIcon() {
  QPixmap blank(16, 16);
  blank.fill(Qt::transparent);
  return QIcon(blank);
}

}  // namespace tikora
