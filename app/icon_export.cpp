// tikora-icons: writes the program's icon for the desktop's icon theme, as
// PNG files <folder>/<size>x<size>/app.tikora.Tikora.png and the scalable
// <folder>/scalable/app.tikora.Tikora.svg, from the same drawing the windows
// use.
#include <QDir>
#include <QFile>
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
        !tikora::programPixmap(size).save(dir + QStringLiteral("/app.tikora.Tikora.png"))) {
      std::fprintf(stderr, "tikora-icons: cannot write into %s\n", qPrintable(dir));
      return 1;
    }
  }
  const QString dir = QStringLiteral("%1/scalable").arg(QString::fromLocal8Bit(argv[1]));
  QFile svg(dir + QStringLiteral("/app.tikora.Tikora.svg"));
  if (!QDir().mkpath(dir) || !svg.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      svg.write(tikora::programSvg().toUtf8()) < 0 || !svg.flush()) {
    std::fprintf(stderr, "tikora-icons: cannot write into %s\n", qPrintable(dir));
    return 1;
  }
  return 0;
}
