#pragma once
// The window manager as the program sees it on X11: which one runs, what it states about a
// window of the program and where it holds it, and its notices. Off X11 there is none: every
// question has no answer and nothing is ever noticed.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <QByteArray>
#include <QMargins>
#include <QPoint>

class QWidget;

namespace platform {

// The running manager (X11: its check window), 0 where none runs. A manager that takes over from
// another has another id.
using ManagerId = std::uint32_t;
ManagerId runningManager();
// The manager's own name for itself ("Openbox", "KWin"); empty where none runs.
QByteArray managerName();
// Whether the running manager states the frames it draws (X11: _NET_FRAME_EXTENTS listed in
// _NET_SUPPORTED); a manager that frames windows without saying so is measured by its frame.
bool managerStatesFrames();

// The frame the manager states around the window, in logical pixels (X11: _NET_FRAME_EXTENTS);
// nothing where it states none. Before the window is framed this holds the manager's answer to
// askFrame, if any.
std::optional<QMargins> statedFrame(const QWidget& window);
// The frame as it stands around the window, measured from the manager's frame window (the
// window's ancestor just below the root), in logical pixels; nothing where it is not framed or
// not yet shown in its frame (a manager sizes the frame before it shows it).
std::optional<QMargins> seenFrame(const QWidget& window);
// Whether a manager (or a client drawing frames for one) holds the window in a frame: X11, its
// parent is not the root.
bool isFramed(const QWidget& window);
// Where the client area stands on the screen as the X server has it, in logical pixels.
std::optional<QPoint> clientOnScreen(const QWidget& window);

// The frame the manager will draw around a window not mapped yet, in logical pixels: X11's
// _NET_REQUEST_FRAME_EXTENTS, its answer heard as it comes, for `bound` at most. No margins where
// no manager runs; nothing where the manager cannot tell in time.
std::optional<QMargins> askFrame(const QWidget& window, std::chrono::milliseconds bound);

// Tells the X server where the client area stands, for a place Qt may not know or believes
// unchanged: a manager may have left a window elsewhere as it went, or as it took the window off
// the screen (metacity, at its frame's corner).
void restatePlace(QWidget& window, QPoint clientArea);
// Maps a window again that a manager left unmapped as it went, while no manager runs (mutter 48
// unmaps the dialogs it manages as it exits, leaving them in the normal state).
void mapIfLeftUnmapped(QWidget& window);
// Whether the manager has let go of a window taken off the screen (X11: WM_STATE withdrawn or
// gone, as the ICCCM asks before a withdrawn window is mapped again).
bool isLetGo(const QWidget& window);
// Removes the state a manager left on a withdrawn window it did not let go of: one that takes
// over reads it as a window still shown and frames it while it is unmapped (metacity then frames
// and unframes it without end).
void forgetManagerState(QWidget& window);

// The notices of a window's manager: `noticed` runs on the UI thread once the events that carry
// them have been handled, once for a burst of them, whenever the manager frames or unframes the
// window, states its frame, maps, unmaps, moves it or its frame, or sets its state. For the
// native window the widget has now (call it again for one made anew), until `stopNotices`.
void whenNoticed(const QWidget& window, std::function<void()> noticed);
void stopNotices(const QWidget& window);
// `changed` runs on the UI thread, once for a burst, whenever a manager starts, stops or
// replaces another (X11: the root's check window changes, or a window of the program comes back
// to the root, as the windows of a manager that goes do). Once per program.
void whenManagerChanges(std::function<void()> changed);

} // namespace platform
