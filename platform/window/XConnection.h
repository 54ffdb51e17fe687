#pragma once
// The X connection the program's windows live on, and the one way this program reads the X
// server: every reply through here that is an error, or missing, counts as no answer.
//
// What other clients can write (the manager's properties on our windows, the root window's) is
// read as untrusted: a property of another type or format than asked, or longer than asked, is
// no value at all.

#include "platform/window/PropertyReading.h"

#include <cstdint>
#include <optional>
#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <vector>
#include <xcb/xcb.h>

class QWidget;

namespace platform::x11 {

// Qt's connection to the X server, and the root window of a window's screen.
struct Display {
    xcb_connection_t* connection;
    xcb_window_t root;
};

// Qt's X connection and its first screen's root; nothing off X11.
std::optional<Display> display();
// The same with the root of the window's own screen; creates the native window. Nothing off X11.
std::optional<Display> displayOf(const QWidget& window);
// The window's native id; creates the native window.
xcb_window_t idOf(const QWidget& window);

// A connection of the program's own to the same display, for waiting on an event: Qt's event
// thread takes every event of Qt's own connection. Opened once, on first use; null where it
// cannot be opened or off X11.
xcb_connection_t* waitingConnection();

// An atom by name, asked of the server once (atoms are the server's, the same on every
// connection); XCB_ATOM_NONE where it gives none or off X11.
xcb_atom_t atom(const char* name);

// Properties read with XCB_GET_PROPERTY_TYPE_ANY take any type.
// The 32-bit items of a property: empty where the window has none or is gone, or where the
// property is not of `type`, not 32-bit, or longer than `maxItems`.
std::vector<uint32_t> items(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                            xcb_atom_t type, uint32_t maxItems = 1024);
// The bytes of an 8-bit property; nothing under the same rules, `maxBytes` long at most.
std::optional<QByteArray> bytes(xcb_connection_t* connection, xcb_window_t window,
                                xcb_atom_t property, xcb_atom_t type, uint32_t maxBytes = 4096);
// The same, with how the property fits what was asked where it holds no value (not set or the
// window gone, of another type or format, too long).
struct ItemsRead {
    std::vector<uint32_t> items;
    PropertyFit fit;
};
ItemsRead readItems(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                    xcb_atom_t type, uint32_t maxItems = 1024);
struct BytesRead {
    QByteArray bytes;
    PropertyFit fit;
};
BytesRead readBytes(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                    xcb_atom_t type, uint32_t maxBytes = 4096);
// Replaces a property of 32-bit items; says whether it held something else before.
bool replaceItems(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                  xcb_atom_t type, const std::vector<uint32_t>& value);

// The window's parent (a manager's frame, or the root), and the root: nothing where it is gone.
struct Tree {
    xcb_window_t root, parent;
};
std::optional<Tree> treeOf(xcb_connection_t* connection, xcb_window_t window);
// Where the window's top-left inside corner stands on `root`; nothing where it is gone.
std::optional<QPoint> placeOnRoot(xcb_connection_t* connection, xcb_window_t window,
                                  xcb_window_t root);
// What the window covers on `root`, its border included; nothing where it is gone.
std::optional<QRect> outerOnRoot(xcb_connection_t* connection, xcb_window_t window,
                                 xcb_window_t root);
// Adds to the events this connection hears of the window, keeping those it hears already.
void hearAlso(xcb_connection_t* connection, xcb_window_t window, uint32_t eventMask);

// Whether the window is mapped, and viewable (mapped, its ancestors too); nothing where it is gone.
enum class MapState { Unmapped, Unviewable, Viewable };
std::optional<MapState> mapStateOf(xcb_connection_t* connection, xcb_window_t window);

} // namespace platform::x11
