// tikora-icons: writes the icons of the desktop's icon theme, from the same
// drawing the windows use: for the program (app.tikora.Tikora) and the
// practice program (app.tikora.Allenamento), PNG files
// <folder>/<size>x<size>/<id>.png and the scalable <folder>/scalable/<id>.svg.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <cstdio>

#include "icon.h"

namespace {

// One icon set: `id` names every file, `name` and `colour` go only into the SVG, and `tile`
// colours both the pixmaps and the SVG.
struct Program {
  const char* id;
  const char* name;
  const char* colour;
  QColor tile;
};

bool writeSvg(const QString& dir, const Program& program) {
  QFile svg(dir + QStringLiteral("/%1.svg").arg(QLatin1String(program.id)));
  // The && chain stops at the first failure: the folder is made, any earlier file is truncated,
  // and the text is written as UTF-8. A write error shows as -1, and flush() brings a buffered
  // failure to light before true is returned.
  return QDir().mkpath(dir) && svg.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         svg.write(tikora::programSvg(QString::fromUtf8(program.name),
                                      QString::fromUtf8(program.colour), program.tile)
                       .toUtf8()) >= 0 &&
         svg.flush();
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  // The QGuiApplication comes before the argument check because QPixmap needs one. A wrong call
  // exits with 2, a write failure with 1.
  if (argc != 2) {
    std::fprintf(stderr, "usage: tikora-icons FOLDER\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const Program programs[] = {
      {"app.tikora.Tikora", "Tikora", "blue", tikora::kProgramTile},
      {"app.tikora.Allenamento", "Tikora Allenamento", "green", tikora::kPracticeTile}};
  for (const Program& program : programs) {
    for (int size : {16, 32, 48}) {
      // For example, folder "icons" and size 32 give "icons/32x32", where the PNG becomes
      // "icons/32x32/app.tikora.Tikora.png"; save() picks the format from the ".png" suffix.
      const QString dir = QStringLiteral("%1/%2x%2").arg(folder).arg(size);
      if (!QDir().mkpath(dir) || !tikora::programPixmap(size, program.tile)
                                      .save(dir + QStringLiteral("/%1.png").arg(program.id))) {
        std::fprintf(stderr, "tikora-icons: cannot write into %s\n", qPrintable(dir));
        return 1;
      }
    }
    // The scalable icon is written once per program, after its three PNGs; the first failure ends
    // the run and leaves the files already written in place.
    if (!writeSvg(folder + QStringLiteral("/scalable"), program)) {
      std::fprintf(stderr, "tikora-icons: cannot write into %s/scalable\n", qPrintable(folder));
      return 1;
    }
  }
  return 0;
}
