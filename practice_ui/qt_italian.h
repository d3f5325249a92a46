#pragma once

class QCoreApplication;

namespace tikora {

// Loads Qt's own Italian texts (the buttons of questions, the file dialog)
// from Qt's translations folder. False when they are not installed.
bool loadQtItalian(QCoreApplication& app);

}  // namespace tikora
