#pragma once
// The window-system room, at the bottom: X11 hints and frames, monitors, device pixels.
//
// Window-system hints that Qt has no portable property for, and what the window manager tells
// about a window before it is shown.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <QMargins>
#include <QPoint>

class QWidget;

namespace platform {

// Asks the window system to give the window no task-bar entry (X11: _NET_WM_STATE_SKIP_TASKBAR,
// set before the window is first mapped; Qt merges its own states into it). Elsewhere a no-op.
void keepOffTaskBar(QWidget& window);

// Tells the X server again where a hidden window's client area stands, before it is shown again:
// a manager may have left a window it took off the screen elsewhere (metacity, at its frame's
// corner), and Qt sends nothing for a place it believes unchanged. Elsewhere a no-op.
void restatePlace(QWidget& window);
// The same for a place Qt may not know: a manager that went left the window elsewhere.
void restatePlace(QWidget& window, QPoint clientArea);

// The title bar a window asks for.
enum class TitleBar : int {
    CaptionOnly,            // the main window
    CloseBox,               // caption, window menu and close box, on a window standing alone
    CloseBoxOverMainWindow, // the same on a window shown over the main window
};

// Asks the window manager for a title bar with the caption alone, the window moved and nothing
// else (the main window, typed normal so that task bars list it), or with the caption, the window
// menu and a close box, the window moved and closed (a side window, typed dialog); never
// minimised, maximised or resized. X11: _MOTIF_WM_HINTS with functions and decorations, and under
// a manager that draws minimise and maximise buttons whatever those hints say, a side window
// typed without them (openbox: any; KWin: one over the main window, as KWin minimises a window
// standing alone whatever its type). Asks anew for the manager now running; returns whether
// anything changed, which a manager reads only when the window is next mapped. Elsewhere a
// no-op.
bool askForTitleBar(QWidget& window, TitleBar titleBar);

// Takes a shown window off the screen to be mapped anew, and waits at most `bound` until the
// window manager has let go of it (X11: WM_STATE withdrawn or gone, as the ICCCM asks before a
// withdrawn window is reused). Where no manager answers in time, the state the last one left is
// removed: a manager that takes over reads it as a window still shown and frames it while it is
// unmapped (metacity then frames and unframes it without end). Elsewhere it hides the window.
void withdraw(QWidget& window, std::chrono::milliseconds bound);

// Ties the window to the program's desktop entry (X11: WM_CLASS, the class being the entry's
// name, which its StartupWMClass repeats, and the entry's name in GNOME's and KDE's properties);
// the first window so tied carries the launcher's start-up id, by which the manager gives it the
// focus that the launch asked for (Qt ends the start-up when that window is shown). Call it before
// the window is first mapped; elsewhere a no-op.
void tieToDesktopEntry(QWidget& window);

// Keeps the launcher's start-up id (DESKTOP_STARTUP_ID), which Qt takes from the environment
// when the application starts, for the first window tied to the desktop entry. Call it before
// the application object is made.
void keepStartupId();

// The running window manager (X11: its check window); 0 where none runs or off X11.
std::uint32_t windowManager(const QWidget& window);

// The frame the window manager has drawn around a window it manages, in logical pixels (X11:
// _NET_FRAME_EXTENTS); nothing before it has, or off X11.
std::optional<QMargins> frameDrawn(const QWidget& window);

// Whether a window manager holds the window in a frame of its own (X11: its parent is not the
// root window); false off X11.
bool isFramed(const QWidget& window);

// Maps a window again that a window manager left unmapped as it went, while no manager runs
// (X11: mutter 48 unmaps the dialogs it manages as it exits, leaving them in the normal state).
// Does nothing where a manager runs, the window is mapped, or off X11.
void mapIfLeftUnmapped(QWidget& window);

// Where the client area stands on the screen as the X server has it, in logical pixels; nothing
// off X11.
std::optional<QPoint> placeOnScreen(const QWidget& window);

// Calls `changed` on the UI thread whenever a window manager starts, stops or replaces another
// (X11: _NET_SUPPORTING_WM_CHECK on the root window changes, or a window of the program comes
// back to the root window, as the windows of a manager that goes do). Once per program; off X11
// never.
void whenWindowManagerChanges(std::function<void()> changed);

// The frame the window manager will draw around the window, in logical pixels, for a window not
// mapped yet: X11's _NET_REQUEST_FRAME_EXTENTS, answered in _NET_FRAME_EXTENTS, waited for at
// most `bound`. No margins where no window manager runs; nothing where the manager cannot tell
// in time or the window system is not X11.
std::optional<QMargins> frameBeforeFirstShow(const QWidget& window,
                                             std::chrono::milliseconds bound);

// Lets Qt learn the X server's time, waiting at most `bound`, before the program's first window
// is mapped: Qt names a window's user-time window (_NET_WM_USER_TIME_WINDOW) when it maps it only
// once it knows the time, and otherwise at the window's first key press. mutter, GNOME Shell and
// metacity read a user-time window named on a window they already manage without guarding
// against its end, and exit when the program ends at that moment (a first key press of Alt+F4).
// Only under a manager that reads user-time windows, and only until Qt has the time; elsewhere
// a no-op.
void knowServerTimeBeforeFirstShow(const QWidget& window, std::chrono::milliseconds bound);

} // namespace platform
