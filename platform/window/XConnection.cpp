/*
 * Asks the X server about windows (properties, parents, positions, map states) and changes their
 * properties and event masks. Window queries block in answer() until the server replies, and an
 * error or a vanished window comes out as an empty result. Property reads pass through property(),
 * which checks type, format and length before readItems() or readBytes() copies the data out;
 * items(), bytes() and replaceItems() build on those two. display() is the gate: displayOf(),
 * waitingConnection() and atom() begin with it and give nothing when Qt does not run on xcb.
 * Between calls only the waiting connection and the atom cache are kept.
 */
#include "platform/window/XConnection.h"

#include "platform/window/XDisplayName.h"

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QWidget>
#include <string>
#include <string_view>
#include <utility>

namespace platform::x11 {
namespace {

// xcb hands out replies allocated with malloc, so they are released with std::free and not delete.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Every reply is read with an error pointer: an error is freed and counts as no reply.
template <typename T, typename Cookie>
Reply<T> answer(T* (*take)(xcb_connection_t*, Cookie, xcb_generic_error_t**),
                xcb_connection_t* connection, Cookie cookie)
{
    xcb_generic_error_t* error = nullptr;
    // This blocks until the server has answered. Where the connection is lost, both pointers stay
    // null and the result is empty as well.
    T* reply = take(connection, cookie, &error);
    if (error) {
        std::free(error);
        std::free(reply);
        reply = nullptr;
    }
    return Reply<T>(reply, &std::free);
}

// The atoms the program names, asked for together the first time one is needed: one wait for
// the server's answers rather than one for each.
constexpr const char* KnownAtoms[] = {
    "AT_SPI_BUS",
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

// The property's reply where it fits what was asked, and how it fits; a window that is gone has
// none.
std::pair<Reply<xcb_get_property_reply_t>, PropertyFit>
property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name, xcb_atom_t type,
         uint8_t format, uint32_t maxUnits)
{
    // One unit more than allowed: a property that fills it is longer than allowed. Asked of any
    // type, so that one of another type is told from none.
    const uint32_t longs = (uint64_t(maxUnits) * format / 8) / 4 + 1;
    // With maxUnits 4096 and format 8, longs is 1025, room for 4100 bytes. A property of 4097
    // bytes then arrives whole, with bytes_after 0, and only value_len shows that it is too long;
    // hence both go to fitOf. The first 0 after the connection leaves the property in place after
    // reading.
    auto reply = answer(xcb_get_property_reply, connection,
                        xcb_get_property(connection, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY,
                                         0, longs));
    const PropertyFit fit =
        reply ? fitOf({reply->type, reply->format, reply->bytes_after, reply->value_len}, type,
                      format, maxUnits)
              : PropertyFit::Absent;
    // Callers need test only the pointer: a reply that is not null holds data of the type, format
    // and length asked for.
    if (fit != PropertyFit::Fits)
        reply.reset();
    return {std::move(reply), fit};
}

} // namespace

std::optional<Display> display()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return std::nullopt;
    auto* app = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = app ? app->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    return Display{connection, xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root};
}

std::optional<Display> displayOf(const QWidget& window)
{
    const std::optional<Display> first = display();
    if (!first)
        return std::nullopt;
    // A server of one screen has one root; only among several is the window's to be asked for.
    if (xcb_setup_roots_length(xcb_get_setup(first->connection)) == 1)
        return first;
    // The tree reply names the root of the screen the window is on, at the cost of one wait for
    // the server.
    const std::optional<Tree> tree = treeOf(first->connection, idOf(window));
    if (!tree)
        return std::nullopt;
    return Display{first->connection, tree->root};
}

xcb_window_t idOf(const QWidget& window)
{
    return static_cast<xcb_window_t>(window.winId());
}

xcb_connection_t* waitingConnection()
{
    // The first call decides for the rest of the run, a null result included, so it must come
    // after the application object exists.
    static xcb_connection_t* const own = []() -> xcb_connection_t* {
        if (!display())
            return nullptr;
        const QByteArray name = displayName();
        // A null name makes xcb take the display from the DISPLAY environment variable.
        xcb_connection_t* connection = xcb_connect(name.isEmpty() ? nullptr : name.constData(),
                                                   nullptr);
        // xcb_connect returns an object even when it fails, so the error has to be asked for, and
        // the failed connection still has to be released.
        if (xcb_connection_has_error(connection)) {
            xcb_disconnect(connection);
            return nullptr;
        }
        return connection;
    }();
    return own;
}

// An atom keeps its number as long as the server runs.
xcb_atom_t atom(const char* name)
{
    const std::optional<Display> x = display();
    if (!x)
        return XCB_ATOM_NONE;
    xcb_connection_t* const connection = x->connection;
    // The cache holds for the connection in askedOn. These statics have no lock, so calls must
    // come from one thread.
    static xcb_connection_t* askedOn = nullptr;
    static std::map<std::string, xcb_atom_t, std::less<>> known;
    const auto ask = [connection](const char* const* first, const char* const* last) {
        std::vector<xcb_intern_atom_cookie_t> cookies;
        for (auto n = first; n != last; ++n)
            cookies.push_back(
                xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(*n)), *n));
        // The replies are read only after every request has been sent, which is what makes it one
        // wait. Cookie i belongs to name i.
        for (std::size_t i = 0; i < cookies.size(); ++i)
            if (auto reply = answer(xcb_intern_atom_reply, connection, cookies[i]);
                reply && reply->atom != XCB_ATOM_NONE)
                known.emplace(first[i], reply->atom);
    };
    // Another connection may lead to another server, where the same names have other numbers.
    if (connection != askedOn) {
        known.clear();
        askedOn = connection;
        ask(std::begin(KnownAtoms), std::end(KnownAtoms));
    }
    auto found = known.find(std::string_view(name));
    if (found == known.end()) {
        // A name outside KnownAtoms is asked for alone, as an array of one. If that fails nothing
        // is stored, so the next call asks again.
        ask(&name, &name + 1);
        found = known.find(std::string_view(name));
    }
    return found == known.end() ? xcb_atom_t(XCB_ATOM_NONE) : found->second;
}

ItemsRead readItems(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                    xcb_atom_t type, uint32_t maxItems)
{
    ItemsRead read{{}, PropertyFit::Absent};
    if (name == XCB_ATOM_NONE)
        return read;
    auto [reply, fit] = property(connection, window, name, type, 32, maxItems);
    read.fit = fit;
    if (reply) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
        // value_len counts units of the property's format, here 32-bit items and not bytes. The
        // copy is needed because the reply is freed on return.
        read.items.assign(data, data + reply->value_len);
    }
    return read;
}

std::vector<uint32_t> items(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                            xcb_atom_t type, uint32_t maxItems)
{
    return readItems(connection, window, name, type, maxItems).items;
}

BytesRead readBytes(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                    xcb_atom_t type, uint32_t maxBytes)
{
    BytesRead read{{}, PropertyFit::Absent};
    if (name == XCB_ATOM_NONE)
        return read;
    auto [reply, fit] = property(connection, window, name, type, 8, maxBytes);
    read.fit = fit;
    if (reply)
        read.bytes = QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                xcb_get_property_value_length(reply.get()));
    return read;
}

std::optional<QByteArray> bytes(xcb_connection_t* connection, xcb_window_t window,
                                xcb_atom_t name, xcb_atom_t type, uint32_t maxBytes)
{
    BytesRead read = readBytes(connection, window, name, type, maxBytes);
    // Returning nothing here lets a caller tell a missing or unfit property from one that is set
    // but empty.
    if (read.fit != PropertyFit::Fits)
        return std::nullopt;
    return std::move(read.bytes);
}

bool replaceItems(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                  xcb_atom_t type, const std::vector<uint32_t>& value)
{
    // An absent property reads as empty, so writing an empty value over it changes nothing and
    // returns false. A value of more than 1024 items never compares equal, because items() reads
    // one that long as empty.
    if (items(connection, window, name, type) == value)
        return false;
    // The request is only queued; the caller has to flush the connection, or make a request that
    // waits for a reply, before the server sees it.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, name, type, 32,
                        static_cast<uint32_t>(value.size()), value.data());
    return true;
}

std::optional<Tree> treeOf(xcb_connection_t* connection, xcb_window_t window)
{
    const auto tree = answer(xcb_query_tree_reply, connection, xcb_query_tree(connection, window));
    if (!tree)
        return std::nullopt;
    return Tree{tree->root, tree->parent};
}

std::optional<QPoint> placeOnRoot(xcb_connection_t* connection, xcb_window_t window,
                                  xcb_window_t root)
{
    // Translates the window's own point (0, 0), the corner inside its border, into the coordinates
    // of `root`.
    const auto at = answer(xcb_translate_coordinates_reply, connection,
                           xcb_translate_coordinates(connection, window, root, 0, 0));
    if (!at)
        return std::nullopt;
    return QPoint(at->dst_x, at->dst_y);
}

std::optional<QRect> outerOnRoot(xcb_connection_t* connection, xcb_window_t window,
                                 xcb_window_t root)
{
    const auto inside = placeOnRoot(connection, window, root);
    const auto geometry =
        answer(xcb_get_geometry_reply, connection, xcb_get_geometry(connection, window));
    if (!inside || !geometry)
        return std::nullopt;
    const int border = geometry->border_width;
    // X measures width and height without the border, and placeOnRoot() gives the corner inside
    // it. A 300 by 200 window with its inside corner at (100, 50) and a border of 2 covers 304 by
    // 204 from (98, 48).
    return QRect(*inside - QPoint(border, border),
                 QSize(geometry->width + 2 * border, geometry->height + 2 * border));
}

void hearAlso(xcb_connection_t* connection, xcb_window_t window, uint32_t eventMask)
{
    const auto attributes = answer(xcb_get_window_attributes_reply, connection,
                                   xcb_get_window_attributes(connection, window));
    if (!attributes)
        return;
    // Setting an event mask replaces all that this connection had selected on the window, so the
    // old bits are merged in. Without them Qt would stop hearing its own events on a window it
    // shares.
    const uint32_t mask = attributes->your_event_mask | eventMask;
    if (mask != attributes->your_event_mask) {
        xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &mask);
        // No reply is awaited here, so without the flush the new mask could sit in the buffer
        // while the caller already counts on the events.
        xcb_flush(connection);
    }
}

std::optional<MapState> mapStateOf(xcb_connection_t* connection, xcb_window_t window)
{
    const auto attributes = answer(xcb_get_window_attributes_reply, connection,
                                   xcb_get_window_attributes(connection, window));
    if (!attributes)
        return std::nullopt;
    // A mapped window inside an unmapped frame is Unviewable, not Unmapped.
    return attributes->map_state == XCB_MAP_STATE_VIEWABLE     ? MapState::Viewable
           : attributes->map_state == XCB_MAP_STATE_UNVIEWABLE ? MapState::Unviewable
                                                               : MapState::Unmapped;
}

} // namespace platform::x11
