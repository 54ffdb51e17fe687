#pragma once
// Keys for the window manager's own bindings, and the ways a window is asked to close.

#include "wm/Manager.h"

#include <initializer_list>
#include <QDBusObjectPath>
#include <QTest>

namespace wm {

using namespace xclient;

// mutter's remote-desktop session of the test's own, which presses keys as a keyboard of the
// compositor does, started once; an empty path where it cannot start. mutter ends it when the
// test leaves the bus.
inline QString mutterKeyboard()
{
    static const QString session = [] {
        const QString service = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
        const QDBusMessage created =
            callOnTheBus(service, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"), service,
                         QStringLiteral("CreateSession"), {});
        const QString path = answered(created)
                                 ? created.arguments().value(0).value<QDBusObjectPath>().path()
                                 : QString();
        const bool started =
            !path.isEmpty() &&
            answered(callOnTheBus(service, path, service + QStringLiteral(".Session"),
                                  QStringLiteral("Start"), {}));
        return started ? path : QString();
    }();
    return session;
}

// Keys for the window manager's bindings: on the X server, or on XWayland through mutter's
// remote desktop (XWayland hands keys faked there to its clients, not to the compositor). Says
// whether they could be pressed.
inline bool pressManagerKeys(std::initializer_list<uint32_t> keysyms)
{
    if (!onXWayland()) {
        pressKeys(keysyms);
        return true;
    }
    const QString session = mutterKeyboard();
    if (session.isEmpty())
        return false;
    const auto press = [&session](uint32_t keysym, bool down) {
        return answered(callOnTheBus(QStringLiteral("org.gnome.Mutter.RemoteDesktop"), session,
                                     QStringLiteral("org.gnome.Mutter.RemoteDesktop.Session"),
                                     QStringLiteral("NotifyKeyboardKeysym"), {uint(keysym), down}));
    };
    bool pressed = true;
    for (uint32_t keysym : keysyms)
        pressed &= press(keysym, true);
    for (auto keysym = std::rbegin(keysyms); keysym != std::rend(keysyms); ++keysym)
        pressed &= press(*keysym, false);
    return pressed;
}

// Whether the test can press keys for the manager's bindings: KWin on Wayland takes faked keys
// only from a Wayland client of its own.
inline bool managerKeysReach()
{
    return manager() != QLatin1String("kwin-wayland");
}

// A close request the way `way` names: "_NET_CLOSE_WINDOW" from a task bar, which the manager
// handles; "Alt+F4", the manager's key; "WM_DELETE_WINDOW", what the manager then sends. Says
// whether the request went out.
inline bool askToClose(const QString& way, xcb_window_t window)
{
    if (way == QLatin1String("Alt+F4"))
        return pressManagerKeys({KeyAltL, KeyF4});
    if (way == QLatin1String("WM_DELETE_WINDOW"))
        sendDeleteWindow(window);
    else
        requestClose(window);
    return true;
}

inline constexpr const char* CloseWays[] = {"_NET_CLOSE_WINDOW", "Alt+F4", "WM_DELETE_WINDOW"};

// Whether the test can ask the running manager to close a window this way.
inline bool canAsk(const QString& way)
{
    return managerKeysReach() || way != QLatin1String("Alt+F4");
}

inline void addCloseWays()
{
    for (const char* way : CloseWays)
        QTest::newRow(way) << QString::fromLatin1(way);
}

} // namespace wm
