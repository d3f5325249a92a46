#pragma once

class QApplication;

namespace tikora {

// The program's one font for every window: a narrow sans-serif face at the
// size the window layouts are measured for, set a little tighter than the
// face's own spacing so that every caption fits its box.
void useDialogFont(QApplication& app);

}  // namespace tikora
