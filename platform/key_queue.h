#pragma once

namespace tikora {

// Queues presses of the Up arrow to the widget that has the keyboard focus;
// they are handled once control returns to the event loop. They are meant for
// that widget alone (the player strip turns its volume up with them): windows
// refuse to move the focus while one of them is being handled.
void postUpArrows(int count);

// True while a queued press is being handled.
bool handlingQueuedKey();

}  // namespace tikora
