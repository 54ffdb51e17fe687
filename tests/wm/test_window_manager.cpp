// The four windows under a real window manager (openbox, xfwm4, metacity, KWin, mutter or GNOME
// Shell, named by KORVELLO_WM; tools/with-wm starts it on the test's own X server, or one of the
// last three as a Wayland compositor with XWayland), read back from the X server: each window
// centred by its outer frame, the about box over the board, the hints and the actions the manager
// allows, the task-bar entry, the buttons it draws in each title bar (in a picture from the X
// server, or from a Wayland compositor's own screenshot interface), the keyboard focus, the ties
// to the desktop entry, and what the manager's close requests do.

#include "app/Module.h"
#include "look/OpenWindow.h"
#include "support/TestMain.h"
#include "wm/XClient.h"

#include <map>
#include <QAbstractNativeEventFilter>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

using namespace xclient;

namespace {

QString manager()
{
    return qEnvironmentVariable("KORVELLO_WM");
}

// A Wayland compositor with the game on XWayland: the X server's root window holds no picture of
// the screen, and keys faked on the X server reach its clients, not the compositor's bindings.
bool onXWayland()
{
    return manager().endsWith(QLatin1String("-wayland"));
}

// A call on the session bus, answered within 5 s (the answer, or an error message). Made without
// QDBusInterface, which first asks the service to describe itself.
QDBusMessage callOnTheBus(const QString& service, const QString& path, const QString& interface,
                          const QString& method, const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
}

bool answered(const QDBusMessage& answer)
{
    return answer.type() == QDBusMessage::ReplyMessage;
}

// GNOME Shell's picture of an area of its screen, from its screenshot interface, which answers
// the desktop's screenshot tool: the test takes that tool's name on the bus for the call.
QImage gnomeShellScreenArea(const QRect& area)
{
    const QString tool = QStringLiteral("org.gnome.Screenshot");
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerService(tool))
        return {};
    const auto giveBack = qScopeGuard([&] { bus.unregisterService(tool); });
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("area.png"));
    const QString shell = QStringLiteral("org.gnome.Shell.Screenshot");
    const QDBusMessage answer =
        callOnTheBus(shell, QStringLiteral("/org/gnome/Shell/Screenshot"), shell,
                     QStringLiteral("ScreenshotArea"),
                     {area.x(), area.y(), area.width(), area.height(), false, file});
    if (!answered(answer) || !answer.arguments().value(0).toBool()) {
        qWarning("GNOME Shell gave no picture: %s", qPrintable(answer.errorMessage()));
        return {};
    }
    return QImage(answer.arguments().value(1).toString());
}

// A picture of an area of the screen as the player sees it: from the X server, or where the game
// runs on XWayland, from the compositor; null where the compositor offers no picture. mutter alone
// has no screenshot interface; KWin's, opened to a program by its desktop entry, stopped answering
// after a few pictures of a still screen.
QImage screenArea(const QRect& area)
{
    QImage picture;
    if (manager() == QLatin1String("gnome-shell-wayland"))
        picture = gnomeShellScreenArea(area);
    else if (!onXWayland())
        picture = QGuiApplication::primaryScreen()
                      ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                      .toImage();
    return picture.isNull() ? picture : picture.convertToFormat(QImage::Format_RGB32);
}

bool picturesOfTheScreen()
{
    return !onXWayland() || manager() == QLatin1String("gnome-shell-wayland");
}

xcb_window_t idOf(const QWidget& window)
{
    return static_cast<xcb_window_t>(window.winId());
}

// Bits of _MOTIF_WM_HINTS.
enum : uint32_t { HintFunctions = 1, HintDecorations = 2 };
enum : uint32_t { FuncMove = 4, FuncClose = 32 };
enum : uint32_t { DecorBorder = 2, DecorTitle = 8, DecorMenu = 16 };

// What a manager draws by its own policy whatever the hints say: the buttons at each end of the
// title bar, counted as below, of the board (caption alone by design), of a window with a close
// box standing alone (the names and rules windows) and of the about box over the board (caption,
// window menu and close box by design).
struct Policy {
    int boardLeft, boardRight, dialogLeft, dialogRight, aboutRight;
    bool boardMayClose;     // lists the close action for the board, though closing it does nothing
    bool boardMayMinimise;  // the board is a normal window, which the task bar gives back
    bool dialogMayMinimise; // whatever the Motif hints say
    bool aboutMayMinimise;
    bool menuOnRightClick;        // opens its window menu on a right click in any title bar
    bool drawsEveryButton = true; // on a window of its own kind, as the settings ask
};
const std::map<QString, Policy> policies = {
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
    {QStringLiteral("gnome-shell-wayland"), {1, 0, 1, 1, 1, false, false, false, false, true, false}},
    // The window-menu icon on every window, and minimise on every normal window and dialog: KWin
    // reads moving, resizing and closing from the Motif hints, not minimising. The about box is a
    // utility window over the board, which it does not minimise; the names and rules windows,
    // transient for the program and nothing shown, it minimises whatever their type.
    {QStringLiteral("kwin"), {1, 1, 1, 2, 1, false, true, true, false, true}},
    {QStringLiteral("kwin-wayland"), {1, 1, 1, 2, 1, false, true, true, false, true}},
};

bool isBoard(const QString& window)
{
    return window == QLatin1String("MainForm");
}

int rightButtons(const Policy& policy, const QString& window)
{
    return isBoard(window)                    ? policy.boardRight
           : window == QLatin1String("About") ? policy.aboutRight
                                              : policy.dialogRight;
}

bool mayMinimise(const Policy& policy, const QString& window)
{
    return isBoard(window)                    ? policy.boardMayMinimise
           : window == QLatin1String("About") ? policy.aboutMayMinimise
                                              : policy.dialogMayMinimise;
}

// The buttons drawn at the two ends of a title bar, from a grab of the screen. A column holds ink
// where a pixel stands out from its row's commonest colour, which is the bar's own shading, so the
// bar's gradient and its lines across are no ink. Neighbouring ink columns form one shape; the
// caption is the chain of shapes, close together, around the bar's middle; every other shape is a
// button (or the window-menu icon).
struct Buttons {
    int left = 0, right = 0;
};

Buttons buttonsOf(const QRect& outer, const std::vector<uint32_t>& extents)
{
    const int border = int(extents[0]), top = int(extents[2]);
    // A manager paints a new frame a moment after mapping it: the grab counts once it is steady.
    const auto grab = [&] { return screenArea(QRect(outer.x(), outer.y(), outer.width(), top)); };
    // Drawn (not one flat colour) and steady for five grabs in a row: mutter, compositing, and
    // KWin on a busy machine draw a frame's buttons a moment late.
    const auto drawn = [](const QImage& image) {
        const QRgb first = image.pixel(0, image.height() / 2);
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, image.height() / 2) != first)
                return true;
        return false;
    };
    QImage bar = grab();
    for (int i = 0, same = 0; i < 60 && same < 5; ++i) {
        QTest::qWait(100);
        QImage next = grab();
        if (next.isNull())
            return {};
        same = next == bar && drawn(next) ? same + 1 : 0;
        bar = std::move(next);
    }
    const int x0 = border + 2, x1 = bar.width() - int(extents[1]) - 2;
    std::vector<bool> ink(bar.width(), false);
    for (int y = 3; y < bar.height() - 3; ++y) {
        std::map<QRgb, int> counts;
        for (int x = x0; x < x1; ++x)
            ++counts[bar.pixel(x, y)];
        const QRgb ground = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                                return a.second < b.second;
                            })->first;
        for (int x = x0; x < x1; ++x) {
            const QRgb p = bar.pixel(x, y);
            const int d =
                std::max({std::abs(qRed(p) - qRed(ground)), std::abs(qGreen(p) - qGreen(ground)),
                          std::abs(qBlue(p) - qBlue(ground))});
            if (d > 48)
                ink[x] = true;
        }
    }
    std::vector<std::pair<int, int>> shapes; // first and last column
    for (int x = x0; x < x1; ++x) {
        if (!ink[x])
            continue;
        if (!shapes.empty() && x - shapes.back().second <= 2)
            shapes.back().second = x;
        else
            shapes.push_back({x, x});
    }
    if (shapes.empty())
        return {};
    const int middle = bar.width() / 2;
    std::size_t nearest = 0;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const auto distance = [middle](auto s) {
            return std::max({0, s.first - middle, middle - s.second});
        };
        if (distance(shapes[i]) < distance(shapes[nearest]))
            nearest = i;
    }
    std::size_t first = nearest, last = nearest;
    // Wider than a blank between words, narrower than the gap from the caption to a button.
    constexpr int CaptionGap = 12;
    while (first > 0 && shapes[first].first - shapes[first - 1].second <= CaptionGap)
        --first;
    while (last + 1 < shapes.size() && shapes[last + 1].first - shapes[last].second <= CaptionGap)
        ++last;
    QString seen;
    for (auto [a, b] : shapes)
        seen += QStringLiteral(" %1-%2").arg(a).arg(b);
    qInfo("title bar shapes (columns):%s; caption %d-%d", qPrintable(seen), shapes[first].first,
          shapes[last].second);
    return {int(first), int(shapes.size() - 1 - last)};
}

// A window of the window system's own kind, every button asked for: the manager's drawing of the
// buttons the program's windows must not have.
class PlainWindow : public QWidget {
public:
    explicit PlainWindow(const QString& caption, QSize size)
    {
        setWindowTitle(caption);
        resize(size);
        move(20, 20);
    }
};

// mutter's remote-desktop session of the test's own, which presses keys as a keyboard of the
// compositor does, started once; an empty path where it cannot start. mutter ends it when the
// test leaves the bus.
QString mutterKeyboard()
{
    static const QString session = [] {
        const QString service = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
        const QDBusMessage created = callOnTheBus(service, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"),
                                                  service, QStringLiteral("CreateSession"), {});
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
bool pressManagerKeys(std::initializer_list<uint32_t> keysyms)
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
bool managerKeysReach()
{
    return manager() != QLatin1String("kwin-wayland");
}

// A close request the way `way` names: "_NET_CLOSE_WINDOW" from a task bar, which the manager
// handles; "Alt+F4", the manager's key; "WM_DELETE_WINDOW", what the manager then sends. Says
// whether the request went out.
bool askToClose(const QString& way, xcb_window_t window)
{
    if (way == QLatin1String("Alt+F4"))
        return pressManagerKeys({KeyAltL, KeyF4});
    if (way == QLatin1String("WM_DELETE_WINDOW"))
        sendDeleteWindow(window);
    else
        requestClose(window);
    return true;
}

constexpr const char* CloseWays[] = {"_NET_CLOSE_WINDOW", "Alt+F4", "WM_DELETE_WINDOW"};

// Whether the test can ask the running manager to close a window this way.
bool canAsk(const QString& way)
{
    return managerKeysReach() || way != QLatin1String("Alt+F4");
}

void addCloseWays()
{
    for (const char* way : CloseWays)
        QTest::newRow(way) << QString::fromLatin1(way);
}

// The real program in a child (the close probe), run to its names or rules window framed and
// focused. Left running at the end, it is ended as a player ends it, by closing that window.
struct Probe {
    QProcess child;
    xcb_window_t window = XCB_WINDOW_NONE;

    // Starts the probe with its arguments ("names" or "rules", then "watched" to have it wait for
    // a line on its input once the names window is made); its first line.
    QString start(const QStringList& arguments)
    {
        child.start(QStringLiteral(KORVELLO_CLOSE_PROBE), arguments);
        return nextLine();
    }
    // The probe's next line, or what it said instead; "ready WINDOW-ID" sets `window`.
    QString nextLine()
    {
        if (!QTest::qWaitFor(
                [&] { return child.canReadLine() || child.state() == QProcess::NotRunning; }, 20000))
            return QStringLiteral("no answer");
        if (!child.canReadLine())
            return QString::fromUtf8(child.readAllStandardOutput() + child.readAllStandardError());
        const QString line = QString::fromUtf8(child.readLine()).trimmed();
        if (line.startsWith(QLatin1String("ready ")))
            window = idIn(line);
        return line;
    }
    static xcb_window_t idIn(const QString& line)
    {
        return static_cast<xcb_window_t>(line.section(u' ', 1, 1).toUInt());
    }
    ~Probe()
    {
        if (child.state() == QProcess::NotRunning)
            return;
        if (window != XCB_WINDOW_NONE)
            sendDeleteWindow(window);
        if (!child.waitForFinished(10000)) {
            child.kill();
            child.waitForFinished();
        }
    }
};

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
        if (kind == XCB_MAP_NOTIFY && static_cast<const xcb_map_notify_event_t*>(message)->window == window)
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

// A control of one of the four windows, by its name as "Player(0)" or "OK".
QWidget& controlOf(platform::Form& form, const QString& control)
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
                if (m->type == atom("_NET_STARTUP_INFO_BEGIN") || m->type == atom("_NET_STARTUP_INFO")) {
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

class WindowManagerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(connection(), "the test needs the xcb platform");
        QVERIFY2(policies.count(manager()), "run under tools/with-wm MANAGER");
        QVERIFY2(!items(root(), "_NET_SUPPORTING_WM_CHECK").empty(), "no window manager runs");
    }
    void init() { PlayerName = {QStringLiteral("Ann"), QStringLiteral("Ben")}; }

    // The about box has a rule of its own: aboutBoxStandsOverTheBoard. A manager that tells no
    // frame before the first show (KWin) may have a form move once, a moment after it is mapped;
    // a form of a kind the manager framed before (the rules window, after the names window) is
    // placed by that frame and never moves.
    void outerFrameCentred_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("mayMove");
        QTest::newRow("StartUp") << "StartUp" << true;
        QTest::newRow("Orientation") << "Orientation" << false;
        QTest::newRow("MainForm") << "MainForm" << true;
    }
    void outerFrameCentred()
    {
        QFETCH(QString, window);
        QFETCH(bool, mayMove);
        Program program;
        platform::Form& form = look::openWindow(program, window);
        // Where the frame stands from the moment it is drawn, for a while.
        QElapsedTimer clock;
        clock.start();
        std::vector<std::pair<qint64, QPoint>> places;
        while (clock.elapsed() < 600) {
            // Viewable, and away from the screen's corner: KWin sets the frame, and may show the
            // window at the corner, a moment before it has placed the window.
            const QRect outer = outerFrame(idOf(form));
            const auto extents = items(idOf(form), "_NET_FRAME_EXTENTS");
            const bool atCorner = extents.size() == 4 &&
                                  outer.topLeft() == QPoint(-int(extents[0]), -int(extents[2]));
            if (!outer.isEmpty() && viewable(idOf(form)) && !atCorner)
                if (places.empty() || places.back().second != outer.topLeft())
                    places.push_back({clock.elapsed(), outer.topLeft()});
            QTest::qWait(2);
        }
        QVERIFY(waitUntilFramedAndFocused(idOf(form)));
        const QRect outer = outerFrame(idOf(form));
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        const double left = (screen.width() - outer.width()) / 2.0;
        const double top = (screen.height() - outer.height()) / 2.0;
        QString moves;
        for (auto [ms, at] : places)
            moves += QStringLiteral(" %1,%2 at %3 ms").arg(at.x()).arg(at.y()).arg(ms);
        qInfo("%s under %s: outer %d,%d %dx%d, centred %.1f,%.1f; framed at%s", qPrintable(window),
              qPrintable(manager()), outer.x(), outer.y(), outer.width(), outer.height(), left,
              top, qPrintable(moves));
        QVERIFY(outer.size() != form.size()); // the manager framed it
        QVERIFY(std::abs(outer.x() - left) <= 1 && std::abs(outer.y() - top) <= 1);
        QVERIFY(!places.empty());
        QVERIFY2(places.size() <= (mayMove ? 2u : 1u), "moved after it was framed");
        QVERIFY2(places.back().first - places.front().first <= 200, "moved late");
    }

    // Across, centred over the board; down, a third of the height difference above the box. The
    // board's frame as the manager drew it, where the player may have dragged it.
    void aboutBoxStandsOverTheBoard_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("first shown") << "first";
        QTest::newRow("shown again after OK") << "again";
        QTest::newRow("after the board was dragged") << "dragged";
    }
    void aboutBoxStandsOverTheBoard()
    {
        QFETCH(QString, when);
        Program program;
        platform::Form* box = &look::openWindow(program, QStringLiteral("About"));
        MainForm& boardForm = *program.mainForm;
        QVERIFY(waitUntilFramedAndFocused(idOf(*box)));
        if (when != QLatin1String("first")) {
            QTest::mouseClick(&controlOf(*box, QStringLiteral("Command1")), Qt::LeftButton);
            QTRY_VERIFY(!viewable(idOf(*box)));
        }
        if (when == QLatin1String("dragged")) {
            const QRect before = outerFrame(idOf(boardForm));
            moveBy(idOf(boardForm), -170, 95);
            QTRY_VERIFY(outerFrame(idOf(boardForm)).topLeft() != before.topLeft());
            // The program hears of the move from the manager a moment later; a player's click
            // comes later still.
            QTRY_COMPARE(boardForm.frameGeometry(), outerFrame(idOf(boardForm)));
        }
        if (when != QLatin1String("first")) {
            QTest::mouseClick(&boardForm.controls().get<platform::CommandButton>("Command1"),
                              Qt::LeftButton);
            box = look::aboutBox();
            QVERIFY(waitUntilFramedAndFocused(idOf(*box)));
        }
        const QRect board = outerFrame(idOf(boardForm)), outer = outerFrame(idOf(*box));
        const double left = board.x() + (board.width() - outer.width()) / 2.0;
        const double top = board.y() + (board.height() - outer.height()) / 3.0;
        qInfo("About (%s) under %s: outer %d,%d %dx%d, over the board at %.1f,%.1f",
              qPrintable(when), qPrintable(manager()), outer.x(), outer.y(), outer.width(),
              outer.height(), left, top);
        QVERIFY(std::abs(outer.x() - left) <= 1 && std::abs(outer.y() - top) <= 1);
    }

    // The hints as the manager reads them, and the actions it then allows: moving always, closing
    // where there is a close box, never minimising, maximising or resizing.
    void hintsAndAllowedActions_data() { look::addWindowRows(); }
    void hintsAndAllowedActions()
    {
        QFETCH(QString, window);
        const bool closeBox = !isBoard(window);
        Program program;
        platform::Form& form = look::openWindow(program, window);
        QVERIFY(waitUntilFramedAndFocused(idOf(form)));
        const std::vector<uint32_t> motif = items(idOf(form), "_MOTIF_WM_HINTS");
        QVERIFY(motif.size() >= 3);
        QCOMPARE(motif[0], HintFunctions | HintDecorations);
        QCOMPARE(motif[1], FuncMove | (closeBox ? FuncClose : 0u));
        QCOMPARE(motif[2], DecorBorder | DecorTitle | (closeBox ? DecorMenu : 0u));

        const QByteArrayList actions = atomNames(idOf(form), "_NET_WM_ALLOWED_ACTIONS");
        qInfo("%s under %s, typed %s, allows %s", qPrintable(window), qPrintable(manager()),
              atomNames(idOf(form), "_NET_WM_WINDOW_TYPE").join(' ').constData(),
              actions.join(' ').constData());
        QVERIFY(actions.contains("_NET_WM_ACTION_MOVE"));
        for (const char* never :
             {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
            QVERIFY2(!actions.contains(never), never);
        const Policy& policy = policies.at(manager());
        QCOMPARE(actions.contains("_NET_WM_ACTION_MINIMIZE"), mayMinimise(policy, window));
        const bool mayClose = closeBox || policy.boardMayClose;
        QCOMPARE(actions.contains("_NET_WM_ACTION_CLOSE"), mayClose);

        // The board is listed in the task bar and among the windows Alt+Tab offers, as the
        // manager keeps its states (the side windows ask to stay out; mutter lists them all the
        // same, under the program).
        const QByteArrayList states = atomNames(idOf(form), "_NET_WM_STATE");
        qInfo("%s under %s: states %s", qPrintable(window), qPrintable(manager()),
              states.join(' ').constData());
        if (!closeBox) {
            QVERIFY(!states.contains("_NET_WM_STATE_SKIP_TASKBAR"));
            QCOMPARE(atomNames(idOf(form), "_NET_WM_WINDOW_TYPE"),
                     QByteArrayList{"_NET_WM_WINDOW_TYPE_NORMAL"});
            const auto listed = items(root(), "_NET_CLIENT_LIST");
            QVERIFY(std::find(listed.begin(), listed.end(), idOf(form)) != listed.end());
        }
    }

    // The buttons each title bar shows, against the manager's drawing of a window of its own
    // kind with every button and the same caption: that one has at least minimise and maximise
    // more at its right end (maximise alone where the manager shows minimise anyway), which the
    // counting must see.
    void titleBarButtons_data() { look::addWindowRows(); }
    void titleBarButtons()
    {
        QFETCH(QString, window);
        if (!picturesOfTheScreen())
            QSKIP("the compositor offers the test no picture of its title bars");
        const Policy& policy = policies.at(manager());
        Program program;
        platform::Form& form = look::openWindow(program, window);
        QVERIFY(waitUntilFramedAndFocused(idOf(form)));
        QVERIFY2(!screenArea(outerFrame(idOf(form))).isNull(), "no picture of the screen");
        const Buttons seen =
            buttonsOf(outerFrame(idOf(form)), items(idOf(form), "_NET_FRAME_EXTENTS"));

        // Wider, so that its buttons stand apart from the caption (mutter centres the caption in
        // what the buttons leave).
        PlainWindow plain(form.windowTitle(), form.size() + QSize(120, 0));
        plain.show();
        QVERIFY(waitUntilFramedAndFocused(idOf(plain)));
        const Buttons all =
            buttonsOf(outerFrame(idOf(plain)), items(idOf(plain), "_NET_FRAME_EXTENTS"));
        qInfo("%s under %s: buttons %d left, %d right; a plain window's %d left, %d right",
              qPrintable(window), qPrintable(manager()), seen.left, seen.right, all.left,
              all.right);

        QCOMPARE(seen.left, isBoard(window) ? policy.boardLeft : policy.dialogLeft);
        QCOMPARE(seen.right, rightButtons(policy, window));
        // A normal window under openbox has every button, the board too.
        const bool minimises = mayMinimise(policy, window);
        if (policy.drawsEveryButton && !(isBoard(window) && policy.boardRight == all.right))
            QVERIFY(all.right >= seen.right + (minimises ? 1 : 2));
    }

    // A right click in the board's title bar opens the manager's window menu where the manager
    // opens one whatever the hints say (the board asks for none), and nothing else: a menu holds
    // the keyboard while it is open.
    void rightClickInTheTitleBar()
    {
        if (onXWayland())
            QSKIP("the pointer faked on XWayland does not reach the compositor's title bars");
        Program program;
        platform::Form& board = look::openWindow(program, QStringLiteral("MainForm"));
        QVERIFY(waitUntilFramedAndFocused(idOf(board)));
        // Past the one move a form may make once the manager has framed it.
        QTest::qWait(300);
        QVERIFY(!keyboardHeldElsewhere());
        const QRect outer = outerFrame(idOf(board));
        const int top = int(items(idOf(board), "_NET_FRAME_EXTENTS").at(2));
        clickAt(QPoint(outer.x() + outer.width() / 2, outer.y() + top / 2), 3);
        // A menu opens well within the first second; a grab asked for before it opens is let go
        // at once.
        QTest::qWait(1000);
        bool menu = keyboardHeldElsewhere();
        for (int i = 0; i < 10 && !menu; ++i) {
            QTest::qWait(200);
            menu = keyboardHeldElsewhere();
        }
        qInfo("a right click in the board's title bar under %s: %s", qPrintable(manager()),
              menu ? "a menu" : "nothing");
        // Closed before anything else, so that no menu outlives the test.
        if (menu) {
            pressKeys({KeyEscape});
            if (!QTest::qWaitFor([] { return !keyboardHeldElsewhere(); }, 1000))
                clickAt(QPoint(1, QGuiApplication::primaryScreen()->geometry().height() - 2), 1);
            QTRY_VERIFY(!keyboardHeldElsewhere());
        }
        QCOMPARE(menu, policies.at(manager()).menuOnRightClick);
        QVERIFY(viewable(idOf(board)));
        QCOMPARE(outerFrame(idOf(board)), outer);
    }

    // The manager gives each new window the keyboard focus, and inside it the first control of
    // its focus order has it.
    void focusWhenOpened_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::newRow("StartUp") << "StartUp"
                                 << "Player(0)";
        QTest::newRow("Orientation") << "Orientation"
                                     << "OK";
        QTest::newRow("MainForm") << "MainForm"
                                  << "ExitButton";
        QTest::newRow("About") << "About"
                               << "Command1";
    }
    void focusWhenOpened()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        Program program;
        platform::Form& form = look::openWindow(program, window);
        QVERIFY(waitUntilFramedAndFocused(idOf(form)));
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QCOMPARE(focus->window(), &form);
        QCOMPARE(focus, &controlOf(form, control));
    }

    // Keys typed as soon as the names window opens land in the first name box, without a click.
    void typingNeedsNoClick()
    {
        Program program;
        program.start();
        StartUp& names = *program.startUp;
        QVERIFY(waitUntilFramedAndFocused(idOf(names)));
        pressKeys({'k'});
        pressKeys({'o'});
        QTRY_COMPARE(names.Player(0).Text(), QStringLiteral("ko"));
        QCOMPARE(names.Player(1).Text(), QString());
    }

    // Started from its menu entry with a start-up id, as a launcher starts it: the names window
    // carries the id and the names of the entry, and the program ends the start-up (the
    // launcher's busy cursor) once that window is up, and only once.
    void startedFromTheDesktopEntry()
    {
        StartupNotices notices;
        const QByteArray id = "korvello-test-" + QByteArray::number(QCoreApplication::applicationPid()) + "_TIME0";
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
    void userTimeWindowNamedBeforeMapping()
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

    // The board has no close box: a close through the manager, from a task bar or by Alt+F4, or
    // the request the manager sends, leaves it on the screen and the game as it was.
    void closeRequestsLeaveTheBoard_data()
    {
        QTest::addColumn<QString>("way");
        addCloseWays();
    }
    void closeRequestsLeaveTheBoard()
    {
        QFETCH(QString, way);
        if (!canAsk(way))
            QSKIP("KWin on Wayland takes no keys faked on XWayland for its bindings");
        Program program;
        MainForm& board =
            static_cast<MainForm&>(look::openWindow(program, QStringLiteral("MainForm")));
        QVERIFY(waitUntilFramedAndFocused(idOf(board)));
        const QRect before = outerFrame(idOf(board));
        const QString status = board.controls().get<platform::Label>("Status").Caption();
        QVERIFY(askToClose(way, idOf(board)));
        QTest::qWait(700); // the manager's round trip, and the program's answer to it
        QVERIFY(!board.isUnloaded());
        QVERIFY(board.isVisible());
        QVERIFY(viewable(idOf(board)));
        QCOMPARE(outerFrame(idOf(board)), before);
        QCOMPARE(board.controls().get<platform::Label>("Status").Caption(), status);
    }

    // The about box's close box unloads it; the board's About button then shows a new one.
    void closeRequestsUnloadTheAboutBox_data() { closeRequestsLeaveTheBoard_data(); }
    void closeRequestsUnloadTheAboutBox()
    {
        QFETCH(QString, way);
        if (!canAsk(way))
            QSKIP("KWin on Wayland takes no keys faked on XWayland for its bindings");
        Program program;
        QPointer<platform::Form> box = &look::openWindow(program, QStringLiteral("About"));
        QVERIFY(waitUntilFramedAndFocused(idOf(*box)));
        QVERIFY(askToClose(way, idOf(*box)));
        QTRY_VERIFY(!box || static_cast<About*>(box.data())->isUnloaded());
        QVERIFY(program.mainForm->isVisible());
        QTest::mouseClick(&program.mainForm->controls().get<platform::CommandButton>("Command1"),
                          Qt::LeftButton);
        About* again = look::aboutBox();
        QVERIFY(again);
        QVERIFY(waitUntilFramedAndFocused(idOf(*again)));
    }

    // The close boxes of the names and rules windows end the program with status 0, in a child
    // process that runs the real program.
    void closeRequestsEndTheProgram_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("way");
        for (const char* window : {"names", "rules"})
            for (const char* way : CloseWays)
                QTest::addRow("%s, %s", window, way) << window << way;
    }
    void closeRequestsEndTheProgram()
    {
        QFETCH(QString, window);
        QFETCH(QString, way);
        if (!canAsk(way))
            QSKIP("KWin on Wayland takes no keys faked on XWayland for its bindings");
        Probe probe;
        const QString ready = probe.start({window});
        QVERIFY2(probe.window != XCB_WINDOW_NONE, qPrintable(ready));
        QProcess& child = probe.child;
        const xcb_window_t id = probe.window;
        QVERIFY(askToClose(way, id));
        QVERIFY2(child.waitForFinished(10000), "the program did not end");
        const QString rest = QString::fromUtf8(child.readAllStandardOutput());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit,
                 qPrintable(child.readAllStandardError()));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(rest, QString()); // nothing ran after the end
    }
};

KORVELLO_TEST_MAIN(WindowManagerTest)
#include "test_window_manager.moc"
