#pragma once
// Pumping pending events and ending the program.

namespace platform {

// Handles every event waiting for the program's windows; their handlers run nested inside the
// caller. Returns when none is left.
void DoEvents();

// Ends the program at once with status 0: every window goes, no handler code runs after it
// (not even that of a loop this call is nested in), and no sound plays on.
[[noreturn]] void End();

} // namespace platform
