#pragma once
// The accessibility (AT-SPI) bus, which a screen reader listens on. Qt's bridge to it connects
// while the program makes its first window and waits, with no time limit, on a bus daemon that
// does not answer (stopped, or hung): the program would show nothing. So the program asks the
// bus first, in a thread of its own, and lets the bridge connect only to a bus that answers;
// where the bus answers late, the bridge attaches then, and the game never waits for it.

namespace platform {

// Call once the application object exists and before any widget: waits at most a quarter of a
// second for the bus to answer, then lets Qt's bridge start.
void startAccessibilityBridge();

} // namespace platform
