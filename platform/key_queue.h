#pragma once

namespace tikora {

// Queues presses of the Up arrow to the widget that has the keyboard focus;
// they are handled once control returns to the event loop.
void postUpArrows(int count);

}  // namespace tikora
