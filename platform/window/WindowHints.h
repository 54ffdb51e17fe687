#pragma once
// What the program's windows ask of the desktop that Qt has no portable property for: no task-bar
// entry, the title bar's buttons, the tie to the desktop entry and the launch's start-up id, and
// the X server's time before the first window is mapped. Off X11 each is a no-op.

#include <chrono>

class QWidget;

namespace platform {

// Asks the window system to give the window no task-bar entry (X11: _NET_WM_STATE_SKIP_TASKBAR,
// set before the window is mapped; Qt merges its own states into it).
void keepOffTaskBar(QWidget& window);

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
// anything changed, which a manager reads only when the window is next mapped.
bool askForTitleBar(QWidget& window, TitleBar titleBar);

// Ties the window to the program's desktop entry (X11: WM_CLASS, the class being the entry's
// name, which its StartupWMClass repeats, and the entry's name in GNOME's and KDE's properties);
// the first window so tied carries the launcher's start-up id, by which the manager gives it the
// focus that the launch asked for (Qt ends the start-up when that window is shown). Call it before
// the window is first mapped.
void tieToDesktopEntry(QWidget& window);

// Keeps the launcher's start-up id (DESKTOP_STARTUP_ID), which Qt takes from the environment
// when the application starts, for the first window tied to the desktop entry. Call it before
// the application object is made.
void keepStartupId();

// Lets Qt learn the X server's time, waiting for it `bound` at most, at program start: Qt names a
// window's user-time window (_NET_WM_USER_TIME_WINDOW) when it maps it only once it knows the
// time, and otherwise at the window's first key press. mutter, GNOME Shell and metacity read a
// user-time window named on a window they already manage without guarding against its end, and
// exit when the program ends at that moment (a first key press of Alt+F4). Call it once the
// application object exists and before any window is shown; it handles the events the X server
// sends meanwhile, and no input.
void learnServerTime(std::chrono::milliseconds bound);

} // namespace platform
