#pragma once
// Window-system hints that Qt has no portable property for.

class QWidget;

namespace platform {

// Asks the window system to give the window no task-bar entry (X11: _NET_WM_STATE_SKIP_TASKBAR,
// set before the window is first mapped; Qt merges its own states into it). Elsewhere a no-op.
void keepOffTaskBar(QWidget& window);

} // namespace platform
