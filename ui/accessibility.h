#pragma once

namespace tikora {

// Installs what the program's own widgets show to assistive technology: the
// announcers, the player strip, the setup and groups windows as dialogs, and
// the groups text. Safe to call
// more than once.
void installAccessibility();

}  // namespace tikora
