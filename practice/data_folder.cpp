#include "data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace tikora {

QString dataFolderProblem(const QString& folder) {
  if (folder.isEmpty())
    return QCoreApplication::translate("tikora::DataFolder",
                                       "non è indicata (manca la cartella personale)");
  const QFileInfo info(folder);
  if (info.isSymLink() && !info.exists()) {
    return QCoreApplication::translate("tikora::DataFolder",
                                       "è un collegamento a qualcosa che non esiste");
  }
  if (info.exists() && !info.isDir())
    return QCoreApplication::translate("tikora::DataFolder", "è un file, non una cartella");
  if (!info.exists() && !QDir().mkpath(folder)) {
    return QCoreApplication::translate("tikora::DataFolder", "non esiste e non può essere creata");
  }
  // Only a file made there tells for sure (a read-only disk, or permissions
  // that an administrator is not held to).
  QTemporaryFile probe(folder + QStringLiteral("/.prova-XXXXXX"));
  if (!probe.open())
    return QCoreApplication::translate("tikora::DataFolder", "non permette di scrivere");
  return {};
}

}  // namespace tikora
