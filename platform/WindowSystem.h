#pragma once
// Window-system hints that Qt has no portable property for, and what the window manager tells
// about a window before it is shown.

#include <QMargins>
#include <chrono>
#include <optional>

class QWidget;

namespace platform {

// Asks the window system to give the window no task-bar entry (X11: _NET_WM_STATE_SKIP_TASKBAR,
// set before the window is first mapped; Qt merges its own states into it). Elsewhere a no-op.
void keepOffTaskBar(QWidget& window);

// Tells the X server again where a hidden window's client area stands, before it is shown again:
// a manager may have left a window it took off the screen elsewhere (metacity, at its frame's
// corner), and Qt sends nothing for a place it believes unchanged. Elsewhere a no-op.
void restatePlace(QWidget& window);

// Asks the window manager for a title bar with the caption alone, the window moved and nothing
// else (withCloseBox false), or with the caption, the window menu and a close box, the window
// moved and closed (true); never minimised, maximised or resized. X11: _MOTIF_WM_HINTS with
// functions and decorations, and under a manager that draws minimise and maximise buttons
// whatever those hints say (openbox), the window type without them. Call it before the window is
// first mapped; elsewhere a no-op.
void askForTitleBar(QWidget& window, bool withCloseBox);

// The frame the window manager will draw around the window, in logical pixels, for a window not
// mapped yet: X11's _NET_REQUEST_FRAME_EXTENTS, answered in _NET_FRAME_EXTENTS, waited for at
// most `bound`. No margins where no window manager runs; nothing where the manager cannot tell
// in time or the window system is not X11.
std::optional<QMargins> frameBeforeFirstShow(const QWidget& window, std::chrono::milliseconds bound);

} // namespace platform
