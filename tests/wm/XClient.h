#pragma once
// What a pager, a keyboard or the window manager itself sees and does on the X server, for the
// tests that run the program under a real window manager. Uses the program's own connection: to
// the X server it is one more client request like any other.

#include "platform/window/XConnection.h"
#include "support/HangBound.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>
#include <vector>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace xclient {

inline xcb_connection_t* connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

inline xcb_window_t root()
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

inline xcb_atom_t atom(const char* name)
{
    return platform::x11::atom(name);
}

inline QByteArray atomName(xcb_atom_t a)
{
    xcb_get_atom_name_reply_t* reply =
        xcb_get_atom_name_reply(connection(), xcb_get_atom_name(connection(), a), nullptr);
    QByteArray name;
    if (reply)
        name = QByteArray(xcb_get_atom_name_name(reply), xcb_get_atom_name_name_length(reply));
    free(reply);
    return name;
}

// A property of 32-bit items as the X server holds it; empty when the window has none.
inline std::vector<uint32_t> items(xcb_window_t window, const char* name)
{
    return platform::x11::items(connection(), window, atom(name), XCB_GET_PROPERTY_TYPE_ANY);
}

// The atoms of a list property by name, e.g. "_NET_WM_ACTION_CLOSE".
inline QByteArrayList atomNames(xcb_window_t window, const char* name)
{
    QByteArrayList names;
    for (uint32_t a : items(window, name))
        names << atomName(a);
    return names;
}

// A text property as the X server holds it (8-bit items), empty where it is not set.
inline QByteArray textOf(xcb_window_t window, const char* name)
{
    return platform::x11::bytes(connection(), window, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 256)
        .value_or(QByteArray());
}

// The window holding the window: the manager's frame, or the root.
inline xcb_window_t parentOf(xcb_window_t window)
{
    const auto tree = platform::x11::treeOf(connection(), window);
    return tree ? tree->parent : xcb_window_t(XCB_WINDOW_NONE);
}

// Where the client area stands on the root window; nothing where the window is gone.
inline std::optional<QRect> clientOnRoot(xcb_window_t window)
{
    const auto at = platform::x11::placeOnRoot(connection(), window, root());
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection(), xcb_get_geometry(connection(), window), nullptr);
    std::optional<QRect> client;
    if (at && geometry)
        client = QRect(*at, QSize(geometry->width, geometry->height));
    free(geometry);
    return client;
}

// The frame around a window, left, right, top and bottom, as the manager states it
// (_NET_FRAME_EXTENTS), or, for one that states none (i3), as its frame window (the window's
// ancestor just below the root) stands around the client; empty until it has framed the window.
inline std::vector<uint32_t> frameExtents(xcb_window_t window)
{
    if (auto stated = items(window, "_NET_FRAME_EXTENTS"); stated.size() == 4)
        return stated;
    xcb_window_t frame = window;
    while (parentOf(frame) != root() && parentOf(frame) != XCB_WINDOW_NONE)
        frame = parentOf(frame);
    const auto client = clientOnRoot(window);
    const auto outer = platform::x11::outerOnRoot(connection(), frame, root());
    if (frame == window || !client || !outer || !outer->contains(*client))
        return {};
    return {uint32_t(client->left() - outer->left()), uint32_t(outer->right() - client->right()),
            uint32_t(client->top() - outer->top()), uint32_t(outer->bottom() - client->bottom())};
}

// The outer frame as the window manager drew it: the client area on the root window, grown by
// its frame. Empty until the manager has framed the window.
inline QRect outerFrame(xcb_window_t window)
{
    const auto extents = frameExtents(window);
    const auto client = clientOnRoot(window);
    if (extents.size() != 4 || !client)
        return QRect();
    return client->adjusted(-int(extents[0]), -int(extents[2]), int(extents[1]), int(extents[3]));
}

inline xcb_window_t inputFocus()
{
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr);
    const xcb_window_t focus = reply ? reply->focus : xcb_window_t(XCB_WINDOW_NONE);
    free(reply);
    return focus;
}

inline bool viewable(xcb_window_t window)
{
    xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
        connection(), xcb_get_window_attributes(connection(), window), nullptr);
    const bool result = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    free(reply);
    return result;
}

// Managed: framed, mapped and holding the keyboard focus, as a new window of the program is.
inline bool waitUntilFramedAndFocused(xcb_window_t window,
                                      int timeoutMs = support::hangBoundMs(15000))
{
    return QTest::qWaitFor(
        [window] {
            return viewable(window) && !outerFrame(window).isEmpty() && inputFocus() == window;
        },
        timeoutMs);
}

// A rectangle as the tests' messages give it: "x,y wxh".
inline QString describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What stands between a window and being managed, for a failure's message: whether it is
// mapped, its frame, and which window holds the focus and which the manager calls active.
inline QString managedState(xcb_window_t window)
{
    const auto nameOf = [](xcb_window_t w) {
        const QByteArray name = textOf(w, "_NET_WM_NAME");
        return QStringLiteral("0x%1%2").arg(w, 0, 16).arg(
            name.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(QString::fromUtf8(name)));
    };
    const QRect frame = outerFrame(window);
    const auto active = items(root(), "_NET_ACTIVE_WINDOW");
    return QStringLiteral("%1: %2, frame %3; the focus on %4, the manager's active window %5")
        .arg(nameOf(window),
             viewable(window) ? QStringLiteral("viewable") : QStringLiteral("not viewable"),
             frame.isEmpty() ? QStringLiteral("none") : describe(frame), nameOf(inputFocus()),
             active.empty() ? QStringLiteral("none") : nameOf(active.front()));
}

// Whether an outer frame stands centred on the screen, to a pixel.
inline bool centredOnScreen(const QRect& outer)
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    return std::abs(outer.x() - (screen.width() - outer.width()) / 2.0) <= 1 &&
           std::abs(outer.y() - (screen.height() - outer.height()) / 2.0) <= 1;
}

// Waits until a centred window stands where it belongs: past the one move a form may make once
// the manager has framed it, and past the moment KWin shows a window at the screen's corner
// before it places it.
inline bool waitUntilCentred(xcb_window_t window, int timeoutMs = support::hangBoundMs(15000))
{
    return QTest::qWaitFor([window] { return centredOnScreen(outerFrame(window)); }, timeoutMs);
}

// Sends a 32-bit client message about `window`: to the root, where the manager reads it (EWMH),
// or to the window itself, as the manager sends it (ICCCM).
inline void sendClientMessage(xcb_window_t to, xcb_window_t window, const char* type,
                              std::initializer_list<uint32_t> data)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(type);
    std::copy(data.begin(), data.end(), message.data.data32);
    const uint32_t mask =
        to == root() ? XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY
                     : XCB_EVENT_MASK_NO_EVENT;
    xcb_send_event(connection(), 0, to, mask, reinterpret_cast<const char*>(&message));
    xcb_flush(connection());
}

// What a task bar or pager sends when the player closes a window there: the manager handles it
// as it handles its own close box.
inline void requestClose(xcb_window_t window)
{
    constexpr uint32_t FromPager = 2; // on the player's behalf
    sendClientMessage(root(), window, "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, FromPager});
}

// What a pager sends to move a window, as the player drags its title bar: the frame's top-left
// corner moves by (dx, dy).
inline void moveBy(xcb_window_t window, int dx, int dy)
{
    const QRect outer = outerFrame(window);
    constexpr uint32_t NorthWest = 1, X = 1 << 8, Y = 1 << 9, FromPager = 2 << 12;
    sendClientMessage(root(), window, "_NET_MOVERESIZE_WINDOW",
                      {NorthWest | X | Y | FromPager, static_cast<uint32_t>(outer.x() + dx),
                       static_cast<uint32_t>(outer.y() + dy)});
}

// What the manager sends the window when the player closes it (ICCCM's WM_DELETE_WINDOW).
inline void sendDeleteWindow(xcb_window_t window)
{
    sendClientMessage(window, window, "WM_PROTOCOLS", {atom("WM_DELETE_WINDOW"), XCB_CURRENT_TIME});
}

inline xcb_keycode_t keycodeOf(uint32_t keysym)
{
    const xcb_setup_t* setup = xcb_get_setup(connection());
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
        connection(), xcb_get_keyboard_mapping(connection(), setup->min_keycode, count), nullptr);
    xcb_keycode_t found = 0;
    if (map) {
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
        for (int i = 0; i < count * map->keysyms_per_keycode && !found; ++i)
            if (syms[i] == keysym)
                found =
                    static_cast<xcb_keycode_t>(setup->min_keycode + i / map->keysyms_per_keycode);
    }
    free(map);
    return found;
}

// Presses the keys in order and releases them in reverse, as fingers on a keyboard would.
inline void pressKeys(std::initializer_list<uint32_t> keysyms)
{
    std::vector<xcb_keycode_t> codes;
    for (uint32_t sym : keysyms)
        codes.push_back(keycodeOf(sym));
    for (xcb_keycode_t code : codes)
        xcb_test_fake_input(connection(), XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    for (auto code = codes.rbegin(); code != codes.rend(); ++code)
        xcb_test_fake_input(connection(), XCB_KEY_RELEASE, *code, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                            0);
    xcb_flush(connection());
}

enum : uint32_t { KeyAltL = 0xffe9, KeyF4 = 0xffc1, KeyEscape = 0xff1b, KeyShiftL = 0xffe1 };

// Moves the pointer to a place on the screen and presses and releases a mouse button there.
inline void clickAt(QPoint place, uint8_t button)
{
    xcb_test_fake_input(connection(), XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root(),
                        static_cast<int16_t>(place.x()), static_cast<int16_t>(place.y()), 0);
    xcb_test_fake_input(connection(), XCB_BUTTON_PRESS, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                        0);
    xcb_test_fake_input(connection(), XCB_BUTTON_RELEASE, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                        0);
    xcb_flush(connection());
}

// Whether another client holds the keyboard, as an open menu does: a grab of it is refused.
// A grab that is granted is let go at once.
inline bool keyboardHeldElsewhere()
{
    xcb_grab_keyboard_reply_t* reply =
        xcb_grab_keyboard_reply(connection(),
                                xcb_grab_keyboard(connection(), 0, root(), XCB_CURRENT_TIME,
                                                  XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
                                nullptr);
    const bool held = reply && reply->status == XCB_GRAB_STATUS_ALREADY_GRABBED;
    if (reply && reply->status == XCB_GRAB_STATUS_SUCCESS)
        xcb_ungrab_keyboard(connection(), XCB_CURRENT_TIME);
    xcb_flush(connection());
    free(reply);
    return held;
}

} // namespace xclient
