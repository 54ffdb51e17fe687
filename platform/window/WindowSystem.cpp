#include "platform/window/WindowSystem.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QtGui/qguiapplication_platform.h>
#include <QWidget>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

namespace platform {
namespace {

struct X11 {
    xcb_connection_t* connection;
    xcb_window_t window;
    xcb_window_t root;
};

// The X connection and the window's native id; nothing off X11. Creates the native window.
std::optional<X11> x11(const QWidget& window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return std::nullopt;
    auto* app = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = app ? app->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());
    // A server of one screen has one root; only among several is the window's to be asked for.
    const xcb_setup_t* setup = xcb_get_setup(connection);
    if (xcb_setup_roots_length(setup) == 1)
        return X11{connection, id, xcb_setup_roots_iterator(setup).data->root};
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr);
    const xcb_window_t root = tree ? tree->root : xcb_window_t(XCB_WINDOW_NONE);
    free(tree);
    if (root == XCB_WINDOW_NONE)
        return std::nullopt;
    return X11{connection, id, root};
}

// The atoms this file names. Asked for together the first time one is needed: one wait for the
// server's answers rather than one for each.
constexpr const char* KnownAtoms[] = {
    "UTF8_STRING",
    "WM_STATE",
    "_GTK_APPLICATION_ID",
    "_KDE_NET_WM_DESKTOP_FILE",
    "_MOTIF_WM_HINTS",
    "_NET_FRAME_EXTENTS",
    "_NET_REQUEST_FRAME_EXTENTS",
    "_NET_STARTUP_ID",
    "_NET_SUPPORTED",
    "_NET_SUPPORTING_WM_CHECK",
    "_NET_WM_NAME",
    "_NET_WM_STATE",
    "_NET_WM_STATE_SKIP_TASKBAR",
    "_NET_WM_USER_TIME_WINDOW",
    "_NET_WM_WINDOW_TYPE",
    "_NET_WM_WINDOW_TYPE_DIALOG",
    "_NET_WM_WINDOW_TYPE_NORMAL",
    "_NET_WM_WINDOW_TYPE_TOOLBAR",
    "_NET_WM_WINDOW_TYPE_UTILITY",
};

// An atom keeps its number as long as the server runs: each name is asked for once.
xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    static xcb_connection_t* askedOn = nullptr;
    static std::map<std::string, xcb_atom_t, std::less<>> known;
    const auto ask = [connection](const std::vector<const char*>& names) {
        std::vector<xcb_intern_atom_cookie_t> cookies;
        for (const char* n : names)
            cookies.push_back(xcb_intern_atom(connection, 0, static_cast<uint16_t>(strlen(n)), n));
        for (std::size_t i = 0; i < names.size(); ++i) {
            xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
            if (reply && reply->atom != XCB_ATOM_NONE)
                known.emplace(names[i], reply->atom);
            free(reply);
        }
    };
    if (connection != askedOn) {
        known.clear();
        askedOn = connection;
        ask(std::vector<const char*>(std::begin(KnownAtoms), std::end(KnownAtoms)));
    }
    auto found = known.find(std::string_view(name));
    if (found == known.end()) {
        ask({name});
        found = known.find(std::string_view(name));
    }
    return found == known.end() ? xcb_atom_t(XCB_ATOM_NONE) : found->second;
}

// A property of 32-bit items of the given type; empty when the window has none, or is gone (the
// check window a killed manager left named on the root).
std::vector<uint32_t> items(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                            xcb_atom_t type)
{
    auto cookie = xcb_get_property(connection, 0, window, property, type, 0, 1024);
    xcb_generic_error_t* gone = nullptr;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, &gone);
    free(gone);
    std::vector<uint32_t> result;
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        result.assign(data, data + reply->value_len);
    }
    free(reply);
    return result;
}

// Qt's event thread owns the connection's events: a property the manager is to set is polled
// rather than waited for by its change notice. Says whether `done` came true within `bound`.
template <typename Done> bool pollUntil(std::chrono::milliseconds bound, Done done)
{
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

bool contains(const std::vector<uint32_t>& list, uint32_t item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The running window manager's check window (EWMH: it names itself on the root and on itself);
// none when no manager runs.
xcb_window_t managerOf(const X11& x)
{
    const xcb_atom_t check = atom(x.connection, "_NET_SUPPORTING_WM_CHECK");
    const auto onRoot = items(x.connection, x.root, check, XCB_ATOM_WINDOW);
    if (onRoot.empty())
        return XCB_WINDOW_NONE;
    const auto onItself = items(x.connection, onRoot[0], check, XCB_ATOM_WINDOW);
    return onItself.size() == 1 && onItself[0] == onRoot[0] ? onRoot[0]
                                                            : xcb_window_t(XCB_WINDOW_NONE);
}

QByteArray managerName(const X11& x, xcb_window_t manager)
{
    const xcb_atom_t name = atom(x.connection, "_NET_WM_NAME");
    auto cookie =
        xcb_get_property(x.connection, 0, manager, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 64);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(x.connection, cookie, nullptr);
    QByteArray result;
    if (reply && reply->format == 8)
        result = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                            xcb_get_property_value_length(reply));
    free(reply);
    return result;
}

// Managers whose buttons follow the window's type rather than its Motif hints.
enum class ButtonsBy { Hints, OpenboxType, KWinType };

// Openbox takes the Motif hints' buttons as all or nothing and keeps minimise and maximise on any
// titled window but a toolbar or a menu; the close box and the window menu it keeps on all. KWin
// draws minimise on every normal window and dialog whatever the Motif hints say, and not on a
// utility window shown over a main window of the program, whose close box it keeps; one standing
// alone it minimises all the same, as Qt makes it transient for the program.
ButtonsBy buttonsBy(const X11& x)
{
    const xcb_window_t manager = managerOf(x);
    if (manager == XCB_WINDOW_NONE)
        return ButtonsBy::Hints;
    const QByteArray name = managerName(x, manager);
    return name == "Openbox" ? ButtonsBy::OpenboxType
           : name == "KWin"  ? ButtonsBy::KWinType
                             : ButtonsBy::Hints;
}

// _MOTIF_WM_HINTS as window managers read it.
enum : uint32_t { HintFunctions = 1, HintDecorations = 2 };
enum : uint32_t { FuncMove = 4, FuncClose = 32 };
enum : uint32_t { DecorBorder = 2, DecorTitle = 8, DecorMenu = 16 };

// _NET_FRAME_EXTENTS (device pixels: left, right, top, bottom) in logical pixels.
QMargins toLogical(const QWidget& window, const std::vector<uint32_t>& extents)
{
    const qreal ratio = window.devicePixelRatioF();
    const auto logical = [ratio](uint32_t v) { return qRound(v / ratio); };
    return QMargins(logical(extents[0]), logical(extents[2]), logical(extents[1]),
                    logical(extents[3]));
}

// Replaces a property of 32-bit items; says whether it held something else before.
bool replace(const X11& x, xcb_atom_t property, xcb_atom_t type, const std::vector<uint32_t>& value)
{
    if (items(x.connection, x.window, property, type) == value)
        return false;
    xcb_change_property(x.connection, XCB_PROP_MODE_REPLACE, x.window, property, type, 32,
                        static_cast<uint32_t>(value.size()), value.data());
    return true;
}

// The launcher's start-up id, until the first window takes it.
QByteArray& startupId()
{
    static QByteArray id;
    return id;
}

// Hears the X server's notices of a new window manager on Qt's own connection.
class ManagerWatch : public QAbstractNativeEventFilter {
public:
    ManagerWatch(xcb_window_t root, xcb_atom_t check, std::function<void()> changed)
        : root(root), check(check), changed(std::move(changed))
    {
    }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // After the event: the manager may still be setting itself up, or going.
        if (isManagerNotice(event) || isLetGo(event))
            QMetaObject::invokeMethod(qApp, changed, Qt::QueuedConnection);
        return false;
    }

private:
    bool isManagerNotice(const xcb_generic_event_t* event) const
    {
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* notice = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        return notice->window == root && notice->atom == check;
    }
    // One of the program's own windows back on the root window: a manager that goes need not
    // touch the root's properties (one killed leaves its check window named there), but the
    // windows it held come back to the root, by its own hand or the X server's.
    bool isLetGo(const xcb_generic_event_t* event) const
    {
        if ((event->response_type & 0x7f) != XCB_REPARENT_NOTIFY)
            return false;
        const auto* notice = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
        return notice->event == notice->window && notice->parent == root;
    }

    xcb_window_t root;
    xcb_atom_t check;
    std::function<void()> changed;
};

// Notes the first X property change notice Qt handles: Qt takes the server's time from each.
class ServerTimeWatch : public QAbstractNativeEventFilter {
public:
    ServerTimeWatch() { qApp->installNativeEventFilter(this); }
    bool seen = false;
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (!seen && type == "xcb_generic_event_t")
            seen = (static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7f) ==
                   XCB_PROPERTY_NOTIFY;
        return false;
    }
};

} // namespace

void keepOffTaskBar(QWidget& window)
{
    const auto x = x11(window);
    if (!x)
        return;
    const xcb_atom_t state = atom(x->connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = atom(x->connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE)
        return;
    // A window shown again may still carry it: Qt keeps the states it finds when it maps a window.
    if (contains(items(x->connection, x->window, state, XCB_ATOM_ATOM), skipTaskbar))
        return;
    xcb_change_property(x->connection, XCB_PROP_MODE_APPEND, x->window, state, XCB_ATOM_ATOM, 32, 1,
                        &skipTaskbar);
    xcb_flush(x->connection);
}

void restatePlace(QWidget& window)
{
    restatePlace(window, window.geometry().topLeft());
}

void restatePlace(QWidget& window, QPoint clientArea)
{
    const auto x = x11(window);
    if (!x)
        return;
    const qreal ratio = window.devicePixelRatioF();
    // A manager reads the place as the frame's where the window's gravity is north-west (Qt's
    // choice for a window placed frame and all), as the client area's where it is static.
    constexpr uint32_t WinGravityFlag = 1u << 9, NorthWest = 1;
    const auto hints =
        items(x->connection, x->window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS);
    // With no manager the X server places the window itself, by its client area.
    const bool byFrame = managerOf(*x) != XCB_WINDOW_NONE && hints.size() >= 18 &&
                         (hints[0] & WinGravityFlag) && hints[17] == NorthWest;
    const auto extents = items(x->connection, x->window, atom(x->connection, "_NET_FRAME_EXTENTS"),
                               XCB_ATOM_CARDINAL);
    const QPoint frame =
        byFrame && extents.size() == 4 ? QPoint(int(extents[0]), int(extents[2])) : QPoint();
    const uint32_t place[2] = {static_cast<uint32_t>(qRound(clientArea.x() * ratio) - frame.x()),
                               static_cast<uint32_t>(qRound(clientArea.y() * ratio) - frame.y())};
    xcb_configure_window(x->connection, x->window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y,
                         place);
    xcb_flush(x->connection);
}

bool askForTitleBar(QWidget& window, TitleBar titleBar)
{
    const bool withCloseBox = titleBar != TitleBar::CaptionOnly;
    const auto x = x11(window);
    if (!x)
        return false;
    // Qt writes functions alone for a window without a close box, which leaves the decorations to
    // the manager, and adds resizing to every window; the size is fixed by the size hints too.
    const std::vector<uint32_t> hints = {
        HintFunctions | HintDecorations,
        FuncMove | (withCloseBox ? FuncClose : 0u),
        DecorBorder | DecorTitle | (withCloseBox ? DecorMenu : 0u),
        0,
        0,
    };
    const xcb_atom_t motif = atom(x->connection, "_MOTIF_WM_HINTS");
    bool changed = replace(*x, motif, motif, hints);
    // The main window stays normal under every manager: a task bar lists normal windows alone
    // (openbox's toolbar type would take it off), and the player finds the game there. A utility
    // window KWin leaves out of its window switcher, hides while another program is active, and
    // focuses only when asked to, which Qt does on every show; the dialog type after it is for
    // managers that do not know the first.
    std::vector<const char*> types = {"_NET_WM_WINDOW_TYPE_DIALOG"};
    if (!withCloseBox)
        types = {"_NET_WM_WINDOW_TYPE_NORMAL"};
    else if (const ButtonsBy by = buttonsBy(*x); by == ButtonsBy::OpenboxType)
        types = {"_NET_WM_WINDOW_TYPE_TOOLBAR"};
    else if (by == ButtonsBy::KWinType && titleBar == TitleBar::CloseBoxOverMainWindow)
        types = {"_NET_WM_WINDOW_TYPE_UTILITY", "_NET_WM_WINDOW_TYPE_DIALOG"};
    std::vector<uint32_t> typeAtoms;
    for (const char* type : types)
        typeAtoms.push_back(atom(x->connection, type));
    changed |= replace(*x, atom(x->connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, typeAtoms);
    xcb_flush(x->connection);
    return changed;
}

void withdraw(QWidget& window, std::chrono::milliseconds bound)
{
    window.hide();
    const auto x = x11(window);
    if (!x)
        return;
    xcb_flush(x->connection);
    const xcb_atom_t wmState = atom(x->connection, "WM_STATE");
    constexpr uint32_t Withdrawn = 0;
    const bool letGo = pollUntil(bound, [&] {
        const auto state = items(x->connection, x->window, wmState, wmState);
        return state.empty() || state[0] == Withdrawn;
    });
    if (!letGo) {
        xcb_delete_property(x->connection, x->window, wmState);
        xcb_flush(x->connection);
    }
}

void tieToDesktopEntry(QWidget& window)
{
    const auto x = x11(window);
    if (!x)
        return;
    // Instance and class, each ending in a null: the program's name, and the entry's.
    const QByteArray wmClass = QByteArrayLiteral("korvello") + '\0' + KORVELLO_APP_ID + '\0';
    xcb_change_property(x->connection, XCB_PROP_MODE_REPLACE, x->window, XCB_ATOM_WM_CLASS,
                        XCB_ATOM_STRING, 8, static_cast<uint32_t>(wmClass.size()),
                        wmClass.constData());
    // The entry's name itself, which GNOME Shell and KWin read before WM_CLASS (Qt 6.4 sets
    // neither).
    const QByteArray entry = KORVELLO_APP_ID;
    for (const char* name : {"_GTK_APPLICATION_ID", "_KDE_NET_WM_DESKTOP_FILE"})
        xcb_change_property(x->connection, XCB_PROP_MODE_REPLACE, x->window,
                            atom(x->connection, name), atom(x->connection, "UTF8_STRING"), 8,
                            static_cast<uint32_t>(entry.size()), entry.constData());
    if (const QByteArray id = std::exchange(startupId(), {}); !id.isEmpty())
        xcb_change_property(x->connection, XCB_PROP_MODE_REPLACE, x->window,
                            atom(x->connection, "_NET_STARTUP_ID"),
                            atom(x->connection, "UTF8_STRING"), 8, static_cast<uint32_t>(id.size()),
                            id.constData());
    xcb_flush(x->connection);
}

void keepStartupId()
{
    startupId() = qgetenv("DESKTOP_STARTUP_ID");
}

std::uint32_t windowManager(const QWidget& window)
{
    const auto x = x11(window);
    return x ? managerOf(*x) : 0;
}

std::optional<QMargins> frameDrawn(const QWidget& window)
{
    const auto x = x11(window);
    if (!x)
        return std::nullopt;
    const auto e = items(x->connection, x->window, atom(x->connection, "_NET_FRAME_EXTENTS"),
                         XCB_ATOM_CARDINAL);
    if (e.size() != 4)
        return std::nullopt;
    return toLogical(window, e);
}

bool isFramed(const QWidget& window)
{
    const auto x = x11(window);
    if (!x)
        return false;
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(x->connection, xcb_query_tree(x->connection, x->window), nullptr);
    const bool framed = tree && tree->parent != x->root;
    free(tree);
    return framed;
}

void mapIfLeftUnmapped(QWidget& window)
{
    const auto x = x11(window);
    if (!x || managerOf(*x) != XCB_WINDOW_NONE)
        return;
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        x->connection, xcb_get_window_attributes(x->connection, x->window), nullptr);
    const bool unmapped = attributes && attributes->map_state == XCB_MAP_STATE_UNMAPPED;
    free(attributes);
    if (unmapped) {
        xcb_map_window(x->connection, x->window);
        xcb_flush(x->connection);
    }
}

std::optional<QPoint> placeOnScreen(const QWidget& window)
{
    const auto x = x11(window);
    if (!x)
        return std::nullopt;
    xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(
        x->connection, xcb_translate_coordinates(x->connection, x->window, x->root, 0, 0), nullptr);
    std::optional<QPoint> place;
    if (at) {
        const qreal ratio = window.devicePixelRatioF();
        place = QPoint(qRound(at->dst_x / ratio), qRound(at->dst_y / ratio));
    }
    free(at);
    return place;
}

void whenWindowManagerChanges(std::function<void()> changed)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* app = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = app ? app->connection() : nullptr;
    if (!connection)
        return;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // Qt listens to the root's properties already; asking again keeps what it asked for.
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, root), nullptr);
    const uint32_t mask =
        (attributes ? attributes->your_event_mask : 0u) | XCB_EVENT_MASK_PROPERTY_CHANGE;
    free(attributes);
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    static ManagerWatch watch(root, atom(connection, "_NET_SUPPORTING_WM_CHECK"),
                              std::move(changed));
    qApp->installNativeEventFilter(&watch);
}

std::optional<QMargins> frameBeforeFirstShow(const QWidget& window, std::chrono::milliseconds bound)
{
    const auto x = x11(window);
    if (!x)
        return std::nullopt;
    if (managerOf(*x) == XCB_WINDOW_NONE)
        return QMargins();
    const xcb_atom_t request = atom(x->connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t supported = atom(x->connection, "_NET_SUPPORTED");
    if (!contains(items(x->connection, x->root, supported, XCB_ATOM_ATOM), request))
        return std::nullopt;

    const xcb_atom_t extents = atom(x->connection, "_NET_FRAME_EXTENTS");
    if (const auto known = items(x->connection, x->window, extents, XCB_ATOM_CARDINAL);
        known.size() == 4)
        return toLogical(window, known);

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = x->window;
    message.type = request;
    xcb_send_event(x->connection, 0, x->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(x->connection);
    std::vector<uint32_t> answer;
    if (!pollUntil(bound, [&] {
            answer = items(x->connection, x->window, extents, XCB_ATOM_CARDINAL);
            return answer.size() == 4;
        }))
        return std::nullopt;
    return toLogical(window, answer);
}

void knowServerTimeBeforeFirstShow(const QWidget& window, std::chrono::milliseconds bound)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    static ServerTimeWatch watch;
    if (watch.seen)
        return;
    const auto x = x11(window);
    if (!x || managerOf(*x) == XCB_WINDOW_NONE)
        return;
    const xcb_atom_t userTimeWindow = atom(x->connection, "_NET_WM_USER_TIME_WINDOW");
    const xcb_atom_t supported = atom(x->connection, "_NET_SUPPORTED");
    if (!contains(items(x->connection, x->root, supported, XCB_ATOM_ATOM), userTimeWindow))
        return;
    // Appending nothing changes nothing but still brings a change notice, with the time (ICCCM
    // 2.1); WM_CLASS is always 8-bit STRING.
    xcb_change_property(x->connection, XCB_PROP_MODE_APPEND, x->window, XCB_ATOM_WM_CLASS,
                        XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(x->connection);
    // Only window-system events; no input is taken before the window is there to take it.
    pollUntil(bound, [] {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return watch.seen;
    });
}

} // namespace platform
