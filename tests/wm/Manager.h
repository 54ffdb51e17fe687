#pragma once
// The window manager the test runs under (tools/with-wm or tools/with-compositor names it in
// KORVELLO_WM), what it is known to draw and allow by its own policy, and the game's windows and
// controls by their names.

#include "app/Program.h"
#include "wm/XClient.h"

#include <map>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>

namespace wm {

using namespace xclient;

inline QString manager()
{
    return qEnvironmentVariable("KORVELLO_WM");
}

// A Wayland compositor with the game on XWayland: the X server's root window holds no picture of
// the screen, and keys faked on the X server reach its clients, not the compositor's bindings.
inline bool onXWayland()
{
    return manager().endsWith(QLatin1String("-wayland"));
}

// A call on the session bus, answered within 5 s (the answer, or an error message). Made without
// QDBusInterface, which first asks the service to describe itself.
inline QDBusMessage callOnTheBus(const QString& service, const QString& path,
                                 const QString& interface, const QString& method,
                                 const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
}

inline bool answered(const QDBusMessage& answer)
{
    return answer.type() == QDBusMessage::ReplyMessage;
}

inline xcb_window_t idOf(const QWidget& window)
{
    return static_cast<xcb_window_t>(window.winId());
}

// What a manager draws by its own policy whatever the hints say: the buttons at each end of the
// title bar, counted as below, of the board (caption alone by design), of a window with a close
// box standing alone (the names and rules windows) and of the about box over the board (caption,
// window menu and close box by design).
struct Policy {
    int boardLeft, boardRight, dialogLeft, dialogRight, aboutRight;
    bool boardMayClose;     // lists the close action for the board, which then asks as Exit does
    bool boardMayMinimise;  // the board is a normal window, which the task bar gives back
    bool dialogMayMinimise; // whatever the Motif hints say
    bool aboutMayMinimise;
    bool menuOnRightClick;        // opens its window menu on a right click in any title bar
    bool drawsEveryButton = true; // on a window of its own kind, as the settings ask
    bool drawsMinimise = false;   // on every window, whether or not the manager allows it
    bool listsActions = true;     // lists the actions it allows (_NET_WM_ALLOWED_ACTIONS)
};
inline const std::map<QString, Policy> policies = {
    // The window-menu icon and the close box on every titled window; minimise and maximise on a
    // normal window, which only the toolbar type takes away.
    {QStringLiteral("openbox"), {1, 3, 1, 1, 1, true, true, false, false, true}},
    // The roll-up (shade) button on every window; the window menu and close box as asked.
    {QStringLiteral("xfwm4"), {0, 1, 1, 2, 2, true, false, false, false, true}},
    // The window-menu button on every titled window (tools/with-wm gives it a layout with every
    // button); the others as asked.
    {QStringLiteral("metacity"), {1, 0, 1, 1, 1, false, false, false, false, true}},
    // The same buttons; mutter alone has no window menu to open, its button does nothing.
    {QStringLiteral("mutter"), {1, 0, 1, 1, 1, false, false, false, false, false}},
    // mutter as a Wayland compositor, the game on its XWayland.
    {QStringLiteral("mutter-wayland"), {1, 0, 1, 1, 1, false, false, false, false, false}},
    // Keeps to the window menu and the close box on every window, its own kind too, whatever the
    // layout setting asks: the allowed actions tell the rest.
    {QStringLiteral("gnome-shell"), {1, 0, 1, 1, 1, false, false, false, false, true, false}},
    {QStringLiteral("gnome-shell-wayland"),
     {1, 0, 1, 1, 1, false, false, false, false, true, false}},
    // The window-menu icon on every window, and minimise on every normal window and dialog: KWin
    // reads moving, resizing and closing from the Motif hints, not minimising. The about box is a
    // utility window over the board, which it does not minimise; the names and rules windows,
    // transient for the program and nothing shown, it minimises whatever their type.
    // A title bar with the caption alone on every window, and no list of allowed actions: a
    // tiling manager's keys do the rest. Any window closes by them.
    {QStringLiteral("i3"), {0, 0, 0, 0, 0, true, false, false, false, false, false, false, false}},
    {QStringLiteral("kwin"), {1, 1, 1, 2, 1, false, true, true, false, true}},
    {QStringLiteral("kwin-wayland"), {1, 1, 1, 2, 1, false, true, true, false, true}},
};

// mutter from 44 on has its X11 frames drawn by a client of its own, a GTK 4 window that names
// the window it frames (_MUTTER_FRAME_FOR). Its title bar keeps to GTK 4's buttons: no window
// menu in the layout, and minimise on every window, as its own window is transient for nothing;
// maximise and close as the manager allows them.
inline Policy titleBarPolicy(xcb_window_t window)
{
    Policy policy = policies.at(manager());
    if (!items(parentOf(window), "_MUTTER_FRAME_FOR").empty()) {
        policy.boardLeft = policy.dialogLeft = 0;
        policy.boardRight = 1;
        policy.dialogRight = policy.aboutRight = 2;
        policy.drawsMinimise = true;
    }
    return policy;
}

inline bool isBoard(const QString& window)
{
    return window == QLatin1String("MainForm");
}

// The about box and the statistics window stand over the board, framed alike.
inline bool overTheBoard(const QString& window)
{
    return window == QLatin1String("About") || window == QLatin1String("Statistics");
}

inline int rightButtons(const Policy& policy, const QString& window)
{
    return isBoard(window)        ? policy.boardRight
           : overTheBoard(window) ? policy.aboutRight
                                  : policy.dialogRight;
}

inline bool mayMinimise(const Policy& policy, const QString& window)
{
    return isBoard(window)        ? policy.boardMayMinimise
           : overTheBoard(window) ? policy.aboutMayMinimise
                                  : policy.dialogMayMinimise;
}

// A control of one of the four windows, by its name as "Player(0)" or "OK".
inline QWidget& controlOf(platform::Form& form, const QString& control)
{
    const QByteArray name = control.section(u'(', 0, 0).toLatin1();
    const int index =
        control.contains(u'(') ? control.section(u'(', 1).chopped(1).toInt() : platform::NoIndex;
    if (auto* names = qobject_cast<StartUp*>(&form))
        return names->controls().get<QWidget>(name.constData(), index);
    if (auto* rules = qobject_cast<Orientation*>(&form))
        return rules->controls().get<QWidget>(name.constData(), index);
    if (auto* board = qobject_cast<MainForm*>(&form))
        return board->controls().get<QWidget>(name.constData(), index);
    return qobject_cast<About*>(&form)->controls().get<QWidget>(name.constData(), index);
}

} // namespace wm
