#pragma once

class QApplication;

namespace tikora {

// The program's one font for every window: the desktop's sans-serif face at
// the size the window layouts are measured for.
void useDialogFont(QApplication& app);

}  // namespace tikora
