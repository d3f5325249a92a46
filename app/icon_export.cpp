// tikora-icons: writes the program's icon as PNG files for the desktop's icon
// theme, <folder>/<size>x<size>/app.tikora.Tikora.png and the practice
// program's app.tikora.Allenamento.png, from the same drawing the windows use.
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <cstdio>

#include "icon.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: tikora-icons FOLDER\n");
    return 2;
  }
  for (int size : {16, 32, 48}) {
    const QString dir = QStringLiteral("%1/%2x%2").arg(QString::fromLocal8Bit(argv[1])).arg(size);
    if (!QDir().mkpath(dir) ||
        !tikora::programPixmap(size).save(dir + QStringLiteral("/app.tikora.Tikora.png")) ||
        !tikora::programPixmap(size, tikora::kPracticeTile)
             .save(dir + QStringLiteral("/app.tikora.Allenamento.png"))) {
      std::fprintf(stderr, "tikora-icons: cannot write into %s\n", qPrintable(dir));
      return 1;
    }
  }
  return 0;
}
