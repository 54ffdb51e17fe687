/*
 * Keeps a window off the task bar by adding a state to its X11 property, and does nothing on other
 * platforms. The helpers each make a blocking round trip to the X server and treat a failed reply
 * as "not there".
 */
#include "platform/WindowSystem.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace platform {
namespace {
xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    // The 0 has the server create a name it does not know yet. The reply is allocated by xcb and
    // must be released with free.
    auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return result;
}

bool hasState(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t state, xcb_atom_t item)
{
    auto cookie = xcb_get_property(connection, 0, window, state, XCB_ATOM_ATOM, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    bool found = false;
    // Atoms are read as 32-bit items, so a missing property or one of another format counts as not
    // holding the state.
    if (reply && reply->format == 32) {
        const auto* items = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        found = std::find(items, items + reply->value_len, item) != items + reply->value_len;
    }
    free(reply);
    return found;
}
} // namespace

void keepOffTaskBar(QWidget& window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    // winId creates the native window if there is none yet, so the property can be set before the
    // first show.
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE)
        return;
    // A window shown again may still carry it: Qt keeps the states it finds when it maps a window.
    if (hasState(connection, id, state, skipTaskbar))
        return;
    // Appends, so states already on the window stay.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1,
                        &skipTaskbar);
    // xcb buffers requests; this sends the change now.
    xcb_flush(connection);
}

} // namespace platform
