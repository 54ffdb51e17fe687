#include "platform/window/WindowManager.h"

#include "platform/window/FrameReading.h"
#include "platform/window/XConnection.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <poll.h>
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>
#include <set>
#include <utility>

namespace platform {
namespace {

using x11::atom;

// A window of the program on the X server, with its connection and root.
struct XWindow {
    xcb_connection_t* connection;
    xcb_window_t root;
    xcb_window_t id;
};

std::optional<XWindow> xWindow(const QWidget& window)
{
    const auto x = x11::displayOf(window);
    if (!x)
        return std::nullopt;
    return XWindow{x->connection, x->root, x11::idOf(window)};
}

// The running manager's check window (EWMH: it names itself on the root and on itself); none
// when no manager runs, or one that went left its check window named on the root. What names
// none otherwise is said once.
xcb_window_t checkWindow(const x11::Display& x)
{
    const xcb_atom_t check = atom("_NET_SUPPORTING_WM_CHECK");
    const x11::ItemsRead onRoot = x11::readItems(x.connection, x.root, check, XCB_ATOM_WINDOW, 1);
    const std::vector<uint32_t> onItself =
        onRoot.items.size() == 1
            ? x11::items(x.connection, onRoot.items[0], check, XCB_ATOM_WINDOW, 1)
            : std::vector<uint32_t>();
    const ManagerCheck manager = managerCheckFrom(onRoot.fit, onRoot.items, onItself);
    if (manager.fault) {
        static bool said = false;
        if (!std::exchange(said, true))
            std::fprintf(stderr, "korvello: %s; taken as no window manager\n", manager.fault);
    }
    return manager.window;
}

bool supports(const x11::Display& x, const char* name)
{
    const auto supported = x11::items(x.connection, x.root, atom("_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(), atom(name)) != supported.end();
}

// A frame read from the X server that makes none is said once, and taken as none.
void sayOnce(bool& said, const char* what)
{
    if (!std::exchange(said, true))
        std::fprintf(stderr, "korvello: %s; taken as no frame\n", what);
}

QMargins inLogicalPixels(const QWidget& window, const FrameSides& device)
{
    const qreal ratio = window.devicePixelRatioF();
    const auto logical = [ratio](int v) { return qRound(v / ratio); };
    return QMargins(logical(device.left), logical(device.top), logical(device.right),
                    logical(device.bottom));
}

// _NET_FRAME_EXTENTS, in logical pixels; nothing where the window has none.
std::optional<QMargins> extentsOf(const QWidget& window, const XWindow& x)
{
    const x11::ItemsRead extents =
        x11::readItems(x.connection, x.id, atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (extents.fit != PropertyFit::Fits) {
        static bool said = false;
        if (extents.fit != PropertyFit::Absent)
            sayOnce(said, "the window manager's frame extents are of another type or size");
        return std::nullopt;
    }
    const std::vector<uint32_t>& items = extents.items;
    if (items.empty())
        return std::nullopt;
    const std::optional<FrameSides> sides = frameFromExtents(items.data(), items.size());
    if (!sides) {
        static bool said = false;
        sayOnce(said, "the window manager's frame extents make no frame");
        return std::nullopt;
    }
    return inLogicalPixels(window, *sides);
}

// The frame window: the window's ancestor just below the root; nothing where it is the root's
// child itself, or gone.
std::optional<xcb_window_t> frameWindowOf(const XWindow& x)
{
    xcb_window_t child = x.id;
    // Managers nest a frame a level or two deep; a chain longer than this is no frame of theirs.
    for (int depth = 0; depth < 16; ++depth) {
        const auto tree = x11::treeOf(x.connection, child);
        if (!tree)
            return std::nullopt;
        if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
            return child == x.id ? std::nullopt : std::optional(child);
        child = tree->parent;
    }
    return std::nullopt;
}

// Hears the X server's notices for the program's windows and the root on Qt's own connection,
// and passes them on once Qt has handled them.
class Notices : public QAbstractNativeEventFilter {
public:
    static Notices& instance()
    {
        static Notices notices;
        return notices;
    }

    // A widget's native window may be made anew (Qt destroys it when a close is accepted):
    // the notices follow the window it has now.
    void watch(const QWidget* widget, xcb_window_t window, std::function<void()> noticed)
    {
        install();
        stop(widget);
        watched[window] = Watched{std::move(noticed), XCB_WINDOW_NONE};
        windowOf[widget] = window;
    }
    void stop(const QWidget* widget)
    {
        const auto found = windowOf.find(widget);
        if (found == windowOf.end())
            return;
        const xcb_window_t window = found->second;
        windowOf.erase(found);
        std::erase_if(frames, [window](const auto& entry) { return entry.second == window; });
        watched.erase(window);
        pending.erase(window);
    }
    void whenManagerChanges(std::function<void()> changed)
    {
        install();
        managerChanged = std::move(changed);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY: {
            const auto* notice = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (notice->window == root && notice->atom == atom("_NET_SUPPORTING_WM_CHECK"))
                passOnManagerChange();
            else if (notice->atom == atom("_NET_FRAME_EXTENTS") || notice->atom == atom("WM_STATE"))
                passOn(notice->window);
            break;
        }
        case XCB_REPARENT_NOTIFY: {
            const auto* notice = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
            if (notice->event != notice->window || !watched.contains(notice->window))
                break;
            followFrame(notice->window, notice->parent);
            passOn(notice->window);
            // A manager that goes need not touch the root's properties (one killed leaves its
            // check window named there), but the windows it held come back to the root.
            if (notice->parent == root)
                passOnManagerChange();
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto* notice = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
            if (notice->event == notice->window)
                passOn(notice->window);
            break;
        }
        case XCB_MAP_NOTIFY:
            passOn(reinterpret_cast<const xcb_map_notify_event_t*>(event)->window);
            break;
        case XCB_UNMAP_NOTIFY:
            passOn(reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window);
            break;
        }
        return false;
    }

private:
    struct Watched {
        std::function<void()> noticed;
        xcb_window_t frame;
    };

    void install()
    {
        if (installed)
            return;
        const auto x = x11::display();
        if (!x)
            return;
        installed = true;
        root = x->root;
        // Qt listens to the root's properties already.
        x11::hearAlso(x->connection, root, XCB_EVENT_MASK_PROPERTY_CHANGE);
        qApp->installNativeEventFilter(this);
    }

    // A frame's own changes of size and place come to the frame, not to the window in it: the
    // program listens to the frame too.
    void followFrame(xcb_window_t window, xcb_window_t parent)
    {
        auto& entry = watched[window];
        frames.erase(entry.frame);
        entry.frame = XCB_WINDOW_NONE;
        const auto x = x11::display();
        if (!x || parent == root)
            return;
        x11::hearAlso(x->connection, parent, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
        entry.frame = parent;
        frames[parent] = window;
    }

    void passOn(xcb_window_t window)
    {
        if (const auto frame = frames.find(window); frame != frames.end())
            window = frame->second;
        if (!watched.contains(window) || !pending.insert(window).second)
            return;
        // After the event: Qt first takes its own news from it (a place, a frame).
        QMetaObject::invokeMethod(
            qApp,
            [this, window] {
                pending.erase(window);
                if (const auto found = watched.find(window); found != watched.end()) {
                    // A copy: the call may stop the notices, and the entry with them.
                    const auto noticed = found->second.noticed;
                    noticed();
                }
            },
            Qt::QueuedConnection);
    }

    void passOnManagerChange()
    {
        if (!managerChanged || std::exchange(managerChangePending, true))
            return;
        // The manager may still be setting itself up, or going.
        QMetaObject::invokeMethod(
            qApp,
            [this] {
                managerChangePending = false;
                const auto changed = managerChanged;
                changed();
            },
            Qt::QueuedConnection);
    }

    bool installed = false;
    xcb_window_t root = XCB_WINDOW_NONE;
    std::map<xcb_window_t, Watched> watched;
    std::map<const QWidget*, xcb_window_t> windowOf;
    std::map<xcb_window_t, xcb_window_t> frames; // a frame, and the window it holds
    std::set<xcb_window_t> pending;
    std::function<void()> managerChanged;
    bool managerChangePending = false;
};

} // namespace

ManagerId runningManager()
{
    const auto x = x11::display();
    return x ? checkWindow(*x) : 0;
}

QByteArray managerName()
{
    const auto x = x11::display();
    const xcb_window_t manager = x ? checkWindow(*x) : xcb_window_t(XCB_WINDOW_NONE);
    if (manager == XCB_WINDOW_NONE)
        return {};
    return x11::bytes(x->connection, manager, atom("_NET_WM_NAME"), XCB_GET_PROPERTY_TYPE_ANY, 256)
        .value_or(QByteArray());
}

bool managerStatesFrames()
{
    const auto x = x11::display();
    return x && checkWindow(*x) != XCB_WINDOW_NONE && supports(*x, "_NET_FRAME_EXTENTS");
}

std::optional<QMargins> statedFrame(const QWidget& window)
{
    const auto x = xWindow(window);
    return x ? extentsOf(window, *x) : std::nullopt;
}

std::optional<QMargins> seenFrame(const QWidget& window)
{
    const auto x = xWindow(window);
    if (!x)
        return std::nullopt;
    // A manager sizes its frame around the window before it shows them.
    const auto frame = frameWindowOf(*x);
    if (!frame || x11::mapStateOf(x->connection, x->id) != x11::MapState::Viewable)
        return std::nullopt;
    const auto outer = x11::outerOnRoot(x->connection, *frame, x->root);
    const auto client = x11::outerOnRoot(x->connection, x->id, x->root);
    if (!outer || !client)
        return std::nullopt;
    const auto box = [](const QRect& r) {
        return RootBox{r.x(), r.y(), r.width(), r.height()};
    };
    const std::optional<FrameSides> sides = frameAround(box(*outer), box(*client));
    if (!sides) {
        static bool said = false;
        sayOnce(said, "the window manager's frame window makes no frame around a window");
        return std::nullopt;
    }
    return inLogicalPixels(window, *sides);
}

bool isFramed(const QWidget& window)
{
    const auto x = xWindow(window);
    if (!x)
        return false;
    const auto tree = x11::treeOf(x->connection, x->id);
    return tree && tree->parent != tree->root;
}

std::optional<QPoint> clientOnScreen(const QWidget& window)
{
    const auto x = xWindow(window);
    if (!x)
        return std::nullopt;
    const auto place = x11::placeOnRoot(x->connection, x->id, x->root);
    if (!place)
        return std::nullopt;
    const qreal ratio = window.devicePixelRatioF();
    return QPoint(qRound(place->x() / ratio), qRound(place->y() / ratio));
}

std::optional<QMargins> askFrame(const QWidget& window, std::chrono::milliseconds bound)
{
    const auto x = xWindow(window);
    if (!x)
        return std::nullopt;
    const x11::Display display{x->connection, x->root};
    if (checkWindow(display) == XCB_WINDOW_NONE)
        return QMargins();
    if (!supports(display, "_NET_REQUEST_FRAME_EXTENTS"))
        return std::nullopt;
    if (const auto known = extentsOf(window, *x))
        return known;
    xcb_connection_t* own = x11::waitingConnection();
    if (!own)
        return std::nullopt;

    // Heard on a connection of the wait's own, which listens to the window's properties; what
    // it heard after an earlier wait is of no interest now.
    while (xcb_generic_event_t* stale = xcb_poll_for_event(own))
        free(stale);
    const uint32_t listen = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(own, x->id, XCB_CW_EVENT_MASK, &listen);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = x->id;
    message.type = atom("_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(own, 0, x->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(own);

    const auto deadline = std::chrono::steady_clock::now() + bound;
    std::optional<QMargins> answer;
    for (bool answered = false; !answered;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(own)) {
            const auto* notice = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            answered |= (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
                        notice->window == x->id && notice->atom == atom("_NET_FRAME_EXTENTS");
            free(event);
        }
        if (answered || xcb_connection_has_error(own))
            break;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd wait{xcb_get_file_descriptor(own), POLLIN, 0};
        poll(&wait, 1, int(left.count()) + 1);
    }
    answer = extentsOf(window, *x);
    const uint32_t deaf = XCB_EVENT_MASK_NO_EVENT;
    xcb_change_window_attributes(own, x->id, XCB_CW_EVENT_MASK, &deaf);
    xcb_flush(own);
    return answer;
}

void restatePlace(QWidget& window, QPoint clientArea)
{
    const auto x = xWindow(window);
    if (!x)
        return;
    const qreal ratio = window.devicePixelRatioF();
    // A manager reads the place as the frame's where the window's gravity is north-west (Qt's
    // choice for a window placed frame and all), as the client area's where it is static.
    constexpr uint32_t WinGravityFlag = 1u << 9, NorthWest = 1;
    const auto hints =
        x11::items(x->connection, x->id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS);
    // With no manager the X server places the window itself, by its client area.
    const bool byFrame = checkWindow({x->connection, x->root}) != XCB_WINDOW_NONE &&
                         hints.size() >= 18 && (hints[0] & WinGravityFlag) &&
                         hints[17] == NorthWest;
    const auto extents =
        x11::items(x->connection, x->id, atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    const std::optional<FrameSides> sides =
        byFrame ? frameFromExtents(extents.data(), extents.size()) : std::nullopt;
    const QPoint frame = sides ? QPoint(sides->left, sides->top) : QPoint();
    const uint32_t place[2] = {static_cast<uint32_t>(qRound(clientArea.x() * ratio) - frame.x()),
                               static_cast<uint32_t>(qRound(clientArea.y() * ratio) - frame.y())};
    xcb_configure_window(x->connection, x->id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    xcb_flush(x->connection);
}

void mapIfLeftUnmapped(QWidget& window)
{
    const auto x = xWindow(window);
    if (!x || checkWindow({x->connection, x->root}) != XCB_WINDOW_NONE)
        return;
    if (x11::mapStateOf(x->connection, x->id) == x11::MapState::Unmapped) {
        xcb_map_window(x->connection, x->id);
        xcb_flush(x->connection);
    }
}

bool isLetGo(const QWidget& window)
{
    const auto x = xWindow(window);
    if (!x)
        return true;
    const xcb_atom_t wmState = atom("WM_STATE");
    const auto items = x11::items(x->connection, x->id, wmState, wmState, 2);
    const std::optional<WmState> state = wmStateFrom(items);
    if (!items.empty() && !state) {
        static bool said = false;
        if (!std::exchange(said, true))
            std::fprintf(stderr,
                         "korvello: a window's WM_STATE is %u, no state a window can be "
                         "in; taken as none\n",
                         items[0]);
    }
    return !state || *state == WmState::Withdrawn;
}

void forgetManagerState(QWidget& window)
{
    const auto x = xWindow(window);
    if (!x)
        return;
    xcb_delete_property(x->connection, x->id, atom("WM_STATE"));
    xcb_flush(x->connection);
}

void whenNoticed(const QWidget& window, std::function<void()> noticed)
{
    if (xWindow(window))
        Notices::instance().watch(&window, x11::idOf(window), std::move(noticed));
}

void stopNotices(const QWidget& window)
{
    Notices::instance().stop(&window);
}

void whenManagerChanges(std::function<void()> changed)
{
    Notices::instance().whenManagerChanges(std::move(changed));
}

} // namespace platform
