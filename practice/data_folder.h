#pragma once

#include <QString>

namespace tikora {

// Makes sure that `folder` is a folder where files can be created, creating
// it (and its parents) when it is missing. Returns why it cannot be used, in
// Italian ("è un file", ...), or nothing when it can.
QString dataFolderProblem(const QString& folder);

}  // namespace tikora
