#pragma once
// The accessibility (AT-SPI) bus, which a screen reader listens on. Qt's bridge to it connects
// while the program makes its first window and waits, with no time limit, on a bus daemon that
// does not answer (stopped, or hung): the program would show nothing. So the program asks the
// bus first, in a thread of its own, and lets the bridge connect only to a bus that answers;
// where the bus answers late, the bridge attaches then, and the game never waits for it.

namespace platform {

// Starts asking the bus, in threads of its own, so that the program can go on setting itself up
// meanwhile. Call once the application object exists; startAccessibilityBridge asks if this was
// not called.
void askAccessibilityBus();

// Call before any widget: waits for the bus's answer, at most a quarter of a second from the
// asking, then lets Qt's bridge start.
void startAccessibilityBridge();

} // namespace platform
