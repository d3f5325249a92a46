#pragma once

namespace tikora {

// Installs what the program's own widgets show to assistive technology: the
// announcers, the player strip, and the setup window as a dialog. Safe to call
// more than once.
void installAccessibility();

}  // namespace tikora
