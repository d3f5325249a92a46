#include "data_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace tikora {

QString dataFolderProblem(const QString& folder) {
  if (folder.isEmpty()) return QStringLiteral("non è indicata (manca la cartella personale)");
  const QFileInfo info(folder);
  if (info.isSymLink() && !info.exists()) {
    return QStringLiteral("è un collegamento a qualcosa che non esiste");
  }
  if (info.exists() && !info.isDir()) return QStringLiteral("è un file, non una cartella");
  if (!info.exists() && !QDir().mkpath(folder)) {
    return QStringLiteral("non esiste e non può essere creata");
  }
  // Only a file made there tells for sure (a read-only disk, or permissions
  // that an administrator is not held to).
  QTemporaryFile probe(folder + QStringLiteral("/.prova-XXXXXX"));
  if (!probe.open()) return QStringLiteral("non permette di scrivere");
  return {};
}

}  // namespace tikora
