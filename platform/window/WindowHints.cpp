#include "platform/window/WindowHints.h"

#include "platform/window/PropertyReading.h"
#include "platform/window/WindowManager.h"
#include "platform/window/XConnection.h"

#include <algorithm>
#include <cstdio>
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {
namespace {

using x11::atom;

// Managers whose buttons follow the window's type rather than its Motif hints.
enum class ButtonsBy { Hints, OpenboxType, KWinType };

// Openbox takes the Motif hints' buttons as all or nothing and keeps minimise and maximise on any
// titled window but a toolbar or a menu; the close box and the window menu it keeps on all. KWin
// draws minimise on every normal window and dialog whatever the Motif hints say, and not on a
// utility window shown over a main window of the program, whose close box it keeps; one standing
// alone it minimises all the same, as Qt makes it transient for the program.
ButtonsBy buttonsBy()
{
    const QByteArray name = managerName();
    return name == "Openbox" ? ButtonsBy::OpenboxType
           : name == "KWin"  ? ButtonsBy::KWinType
                             : ButtonsBy::Hints;
}

// _MOTIF_WM_HINTS as window managers read it.
enum : uint32_t { HintFunctions = 1, HintDecorations = 2 };
enum : uint32_t { FuncMove = 4, FuncClose = 32 };
enum : uint32_t { DecorBorder = 2, DecorTitle = 8, DecorMenu = 16 };

// The launcher's start-up id, until the first window takes it.
QByteArray& startupId()
{
    static QByteArray id;
    return id;
}

void setText(const x11::Display& x, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
             const QByteArray& text)
{
    xcb_change_property(x.connection, XCB_PROP_MODE_REPLACE, window, property, type, 8,
                        static_cast<uint32_t>(text.size()), text.constData());
}

// Ends `loop` at the first X property change notice Qt handles: Qt takes the server's time from
// each.
class FirstPropertyNotice : public QAbstractNativeEventFilter {
public:
    explicit FirstPropertyNotice(QEventLoop& loop) : loop(loop)
    {
        qApp->installNativeEventFilter(this);
    }
    ~FirstPropertyNotice() override { qApp->removeNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type == "xcb_generic_event_t" &&
            (static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7f) ==
                XCB_PROPERTY_NOTIFY)
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        return false;
    }

private:
    QEventLoop& loop;
};

} // namespace

void keepOffTaskBar(QWidget& window)
{
    const auto x = x11::displayOf(window);
    if (!x)
        return;
    const xcb_window_t id = x11::idOf(window);
    const xcb_atom_t state = atom("_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = atom("_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE)
        return;
    // A window shown again may still carry it: Qt keeps the states it finds when it maps a window.
    const auto states = x11::items(x->connection, id, state, XCB_ATOM_ATOM);
    if (std::find(states.begin(), states.end(), skipTaskbar) != states.end())
        return;
    xcb_change_property(x->connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1,
                        &skipTaskbar);
    xcb_flush(x->connection);
}

bool askForTitleBar(QWidget& window, TitleBar titleBar)
{
    const bool withCloseBox = titleBar != TitleBar::CaptionOnly;
    const auto x = x11::displayOf(window);
    if (!x)
        return false;
    const xcb_window_t id = x11::idOf(window);
    // Qt writes functions alone for a window without a close box, which leaves the decorations to
    // the manager, and adds resizing to every window; the size is fixed by the size hints too.
    const std::vector<uint32_t> hints = {
        HintFunctions | HintDecorations,
        FuncMove | (withCloseBox ? FuncClose : 0u),
        DecorBorder | DecorTitle | (withCloseBox ? DecorMenu : 0u),
        0,
        0,
    };
    const xcb_atom_t motif = atom("_MOTIF_WM_HINTS");
    bool changed = x11::replaceItems(x->connection, id, motif, motif, hints);
    // The main window stays normal under every manager: a task bar lists normal windows alone
    // (openbox's toolbar type would take it off), and the player finds the game there. A utility
    // window KWin leaves out of its window switcher, hides while another program is active, and
    // focuses only when asked to, which Qt does on every show; the dialog type after it is for
    // managers that do not know the first.
    std::vector<const char*> types = {"_NET_WM_WINDOW_TYPE_DIALOG"};
    if (!withCloseBox)
        types = {"_NET_WM_WINDOW_TYPE_NORMAL"};
    else if (const ButtonsBy by = buttonsBy(); by == ButtonsBy::OpenboxType)
        types = {"_NET_WM_WINDOW_TYPE_TOOLBAR"};
    else if (by == ButtonsBy::KWinType && titleBar == TitleBar::CloseBoxOverMainWindow)
        types = {"_NET_WM_WINDOW_TYPE_UTILITY", "_NET_WM_WINDOW_TYPE_DIALOG"};
    std::vector<uint32_t> typeAtoms;
    for (const char* type : types)
        typeAtoms.push_back(atom(type));
    changed |=
        x11::replaceItems(x->connection, id, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, typeAtoms);
    xcb_flush(x->connection);
    return changed;
}

void tieToDesktopEntry(QWidget& window)
{
    const auto x = x11::displayOf(window);
    if (!x)
        return;
    const xcb_window_t id = x11::idOf(window);
    // Instance and class, each ending in a null: the program's name, and the entry's.
    const QByteArray wmClass = QByteArrayLiteral("korvello") + '\0' + KORVELLO_APP_ID + '\0';
    setText(*x, id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, wmClass);
    // The entry's name itself, which GNOME Shell and KWin read before WM_CLASS (Qt 6.4 sets
    // neither).
    const QByteArray entry = KORVELLO_APP_ID;
    for (const char* name : {"_GTK_APPLICATION_ID", "_KDE_NET_WM_DESKTOP_FILE"})
        setText(*x, id, atom(name), atom("UTF8_STRING"), entry);
    if (const QByteArray launch = std::exchange(startupId(), {}); !launch.isEmpty())
        setText(*x, id, atom("_NET_STARTUP_ID"), atom("UTF8_STRING"), launch);
    xcb_flush(x->connection);
}

void keepStartupId()
{
    const QByteArray id = qgetenv("DESKTOP_STARTUP_ID");
    if (const char* fault = startupIdFault(std::string_view(id.constData(), id.size()))) {
        std::fprintf(stderr, "korvello: DESKTOP_STARTUP_ID in the environment %s; taken as none\n",
                     fault);
        // Qt, too, reads it as the application starts, and sends it on.
        qunsetenv("DESKTOP_STARTUP_ID");
        return;
    }
    startupId() = id;
}

void learnServerTime(std::chrono::milliseconds bound)
{
    const auto x = x11::display();
    if (!x)
        return;
    // A window of the moment's own, unmapped, whose property changes Qt hears: appending nothing
    // to one changes nothing but brings a change notice, with the time (ICCCM 2.1).
    const xcb_window_t probe = xcb_generate_id(x->connection);
    const uint32_t listen = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(x->connection, 0, probe, x->root, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &listen);
    xcb_change_property(x->connection, XCB_PROP_MODE_APPEND, probe, XCB_ATOM_WM_NAME,
                        XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(x->connection);
    QEventLoop loop;
    FirstPropertyNotice notice(loop);
    QTimer::singleShot(bound, &loop, &QEventLoop::quit);
    // No window of the program exists yet: only the window system's events are handled.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    xcb_destroy_window(x->connection, probe);
    xcb_flush(x->connection);
}

} // namespace platform
