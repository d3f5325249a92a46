#pragma once

namespace tikora {

// Installs what the controls that both windowed programs show (the
// announcer and the player strip) present to assistive technology. Each
// program installs its own windows' interfaces besides. Safe to call more
// than once.
void installWidgetAccessibility();

}  // namespace tikora
