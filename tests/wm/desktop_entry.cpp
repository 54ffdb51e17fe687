// The program started as a launcher starts it from its desktop entry: the ties to the entry, the
// start-up notice, and the user-time window named before the first window is mapped.

#include "wm/WindowManagerTest.h"

#include "wm/Manager.h"
#include "wm/Probe.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QtTest>

using namespace wm;
using namespace xclient;

namespace {

// What a client watching another's window sees happen to it, in order: "map" for each time it
// is mapped, and the name of each property changed.
class WindowHistory : public QAbstractNativeEventFilter {
public:
    // Watching has begun at the X server when this returns.
    explicit WindowHistory(xcb_window_t window) : window(window)
    {
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
        free(xcb_request_check(connection(), xcb_change_window_attributes_checked(
                                                 connection(), window, XCB_CW_EVENT_MASK, &mask)));
        qApp->installNativeEventFilter(this);
    }
    ~WindowHistory() override { qApp->removeNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const uint8_t kind = event->response_type & 0x7f;
        if (kind == XCB_MAP_NOTIFY &&
            static_cast<const xcb_map_notify_event_t*>(message)->window == window)
            seen << "map";
        if (kind == XCB_PROPERTY_NOTIFY) {
            const auto* notice = static_cast<const xcb_property_notify_event_t*>(message);
            if (notice->window == window)
                seen << atomName(notice->atom);
        }
        return false;
    }
    // What has been seen so far, after a round trip to the X server.
    QByteArrayList events()
    {
        free(xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr));
        QCoreApplication::processEvents();
        return seen;
    }

private:
    xcb_window_t window;
    QByteArrayList seen;
};

// The start-up notices (freedesktop's startup-notification: _NET_STARTUP_INFO_BEGIN, then
// _NET_STARTUP_INFO, 20 bytes each, up to a null) sent to the root window, heard on a connection
// of the test's own as a launcher hears them.
class StartupNotices {
public:
    StartupNotices() : c(xcb_connect(nullptr, nullptr))
    {
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c, root(), XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c);
    }
    ~StartupNotices() { xcb_disconnect(c); }
    StartupNotices(const StartupNotices&) = delete;
    StartupNotices& operator=(const StartupNotices&) = delete;

    // The notices complete so far.
    QList<QByteArray> received()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto* m = reinterpret_cast<xcb_client_message_event_t*>(event);
                if (m->type == atom("_NET_STARTUP_INFO_BEGIN"))
                    partial.clear();
                if (m->type == atom("_NET_STARTUP_INFO_BEGIN") ||
                    m->type == atom("_NET_STARTUP_INFO")) {
                    const QByteArray piece(reinterpret_cast<const char*>(m->data.data8), 20);
                    const qsizetype end = piece.indexOf('\0');
                    partial += piece.left(end < 0 ? 20 : end);
                    if (end >= 0)
                        complete << std::exchange(partial, {});
                }
            }
            free(event);
        }
        return complete;
    }

private:
    xcb_connection_t* c;
    QByteArray partial;
    QList<QByteArray> complete;
};

} // namespace

// Started from its menu entry with a start-up id, as a launcher starts it: the names window
// carries the id and the names of the entry, and the program ends the start-up (the
// launcher's busy cursor) once that window is up, and only once.
void WindowManagerTest::startedFromTheDesktopEntry()
{
    StartupNotices notices;
    const QByteArray id =
        "korvello-test-" + QByteArray::number(QCoreApplication::applicationPid()) + "_TIME0";
    Probe probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESKTOP_STARTUP_ID"), QString::fromLatin1(id));
    probe.child.setProcessEnvironment(environment);
    const QString ready = probe.start({QStringLiteral("names")});
    QVERIFY2(probe.window != XCB_WINDOW_NONE, qPrintable(ready));
    const xcb_window_t window = probe.window;

    const QByteArray entry = KORVELLO_APP_ID;
    // Instance and class, each ending in a null.
    QCOMPARE(textOf(window, "WM_CLASS"), QByteArray("korvello") + '\0' + entry + '\0');
    QCOMPARE(textOf(window, "_GTK_APPLICATION_ID"), entry);
    QCOMPARE(textOf(window, "_KDE_NET_WM_DESKTOP_FILE"), entry);
    QCOMPARE(textOf(window, "_NET_STARTUP_ID"), id);
    const QByteArray removed = "remove: ID=" + id;
    QTRY_VERIFY_WITH_TIMEOUT(notices.received().contains(removed), 5000);
    QVERIFY(viewable(window));
    QCOMPARE(notices.received().count(removed), 1);
}

// The first window is mapped with its user-time window named, and keeps it at its first key
// press: mutter, GNOME Shell and metacity read a user-time window named on a window they
// manage unguarded, and exit when the program has ended meanwhile (a first key press of
// Alt+F4). The probe waits, once the window is made, until the test watches it.
void WindowManagerTest::userTimeWindowNamedBeforeMapping()
{
    if (!atomNames(root(), "_NET_SUPPORTED").contains("_NET_WM_USER_TIME_WINDOW"))
        QSKIP("this manager reads no user-time windows");
    Probe probe;
    const QString made = probe.start({QStringLiteral("names"), QStringLiteral("watched")});
    QVERIFY2(made.startsWith(QLatin1String("made ")), qPrintable(made));
    const xcb_window_t id = Probe::idIn(made);
    WindowHistory history(id);
    probe.child.write("watched\n");
    const QString ready = probe.nextLine();
    QVERIFY2(probe.window == id, qPrintable(ready));

    const std::vector<uint32_t> named = items(id, "_NET_WM_USER_TIME_WINDOW");
    QCOMPARE(named.size(), size_t(1));
    const std::vector<uint32_t> shownAt = items(named[0], "_NET_WM_USER_TIME");
    pressKeys({KeyShiftL});
    // The key's time is kept on the window named when the window was mapped.
    QTRY_VERIFY_WITH_TIMEOUT(items(named[0], "_NET_WM_USER_TIME") != shownAt, 5000);
    const QByteArrayList seen = history.events();
    const auto naming = seen.indexOf("_NET_WM_USER_TIME_WINDOW");
    QVERIFY2(naming >= 0 && naming < seen.indexOf("map"), seen.join(' ').constData());
    QCOMPARE(seen.lastIndexOf("_NET_WM_USER_TIME_WINDOW"), naming);
}
