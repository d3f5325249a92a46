#pragma once

namespace tikora {

// Installs what the main program's widgets show to assistive technology: the
// shared controls (the announcers, the player strip), the setup and groups
// windows as dialogs, and the groups text. Safe to call more than once.
void installAccessibility();

}  // namespace tikora
