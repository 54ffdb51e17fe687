// The real program started and played through a turn while other clients have set what it reads
// to what it cannot be: the accessibility bus's address on the root window malformed, 200 kB long
// or of numbers, in the environment malformed; the manager's check window naming no window or set
// as a string; a work area below zero, empty or off the screen; frame extents of 100 000 px and
// an unknown WM_STATE on the game's own windows; a start-up id with control characters; KDE's and
// GTK's settings files, which Qt's themes read for the colour scheme, of bytes that do not parse.
// The game
// must neither end nor place a window elsewhere than where it belongs, and must say on standard
// error, once each, what it took as none. No window manager runs (tools/with-xvfb).

#include "support/HangBound.h"
#include "support/TestMain.h"
#include "wm/XClient.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace xclient;

namespace {

// A property another client sets on a window, in its own words.
struct Property {
    const char* name;
    xcb_atom_t type;
    uint8_t format;
    QByteArray data; // 32-bit items as bytes for format 32
};

QByteArray cardinals(std::initializer_list<uint32_t> values)
{
    QByteArray data;
    for (const uint32_t v : values)
        data.append(reinterpret_cast<const char*>(&v), sizeof v);
    return data;
}

void set(xcb_window_t window, const Property& p)
{
    xcb_change_property(connection(), XCB_PROP_MODE_REPLACE, window, atom(p.name), p.type, p.format,
                        uint32_t(p.data.size() / (p.format / 8)), p.data.constData());
    xcb_flush(connection());
}

// The root's properties a row sets, and takes away again.
const char* const RootProperties[] = {"AT_SPI_BUS", "_NET_SUPPORTING_WM_CHECK", "_NET_WORKAREA"};

// The program's viewable top-level windows, by the process id Qt names on them.
QList<xcb_window_t> windowsOf(qint64 pid)
{
    QList<xcb_window_t> found;
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection(), xcb_query_tree(connection(), root()), nullptr);
    if (!tree)
        return found;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        const auto pids = items(children[i], "_NET_WM_PID");
        if (pids.size() == 1 && pids[0] == uint32_t(pid) && viewable(children[i]))
            found << children[i];
    }
    free(tree);
    return found;
}

QRect screen()
{
    const auto geometry = xcb_setup_roots_iterator(xcb_get_setup(connection())).data;
    return QRect(0, 0, geometry->width_in_pixels, geometry->height_in_pixels);
}

// Whether a window stands as the game centres it, with no manager to frame it: its client area
// in the screen's middle, to a pixel.
bool centred(xcb_window_t window)
{
    const std::optional<QRect> client = clientOnRoot(window);
    return client && centredOnScreen(*client);
}

} // namespace

Q_DECLARE_METATYPE(QList<Property>)

class HostileDesktopTest : public QObject {
    Q_OBJECT

    QProcess game;
    QList<xcb_window_t> seen;
    QTemporaryDir unreadableSettings; // a configuration folder of settings files that do not parse

    // The game's one new window once it shows: another client then writes frame extents no
    // manager draws and a state the ICCCM has not got on it.
    xcb_window_t nextWindow()
    {
        xcb_window_t next = XCB_WINDOW_NONE;
        const bool shown = QTest::qWaitFor(
            [&] {
                for (const xcb_window_t w : windowsOf(game.processId()))
                    if (!seen.contains(w))
                        next = w;
                return next != XCB_WINDOW_NONE || game.state() == QProcess::NotRunning;
            },
            support::hangBoundMs(20000));
        if (!shown || next == XCB_WINDOW_NONE)
            return XCB_WINDOW_NONE;
        seen << next;
        set(next, {"_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL, 32,
                   cardinals({100000, 100000, 100000, 100000})});
        set(next, {"WM_STATE", atom("WM_STATE"), 32, cardinals({7, 0})});
        return next;
    }

    void clickIn(xcb_window_t window, QPoint inside)
    {
        clickAt(clientOnRoot(window).value_or(QRect()).topLeft() + inside, 1);
    }

    QString said() { return QString::fromUtf8(game.peek(1 << 20)); }

private slots:
    void initTestCase()
    {
        // Half a settings file, then bytes no reader expects: no end of line, colours that are no
        // colours, a key a megabyte long, NULs and bytes that are not UTF-8.
        const QByteArray garbage = QByteArray("[General]\nColorScheme=\xff\xfe\x00Dark\n") +
                                   "[Colors:Window]\nBackgroundNormal=999,-5,abc,\n" +
                                   "[Colors:Button\nForegroundNormal=" + QByteArray(1 << 20, '7') +
                                   QByteArray("\x00\x01\x80[[[=\n", 8);
        QVERIFY(QDir().mkpath(unreadableSettings.filePath(QStringLiteral("gtk-3.0"))));
        for (const char* name : {"kdeglobals", "gtk-3.0/settings.ini"}) {
            QFile file(unreadableSettings.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(garbage);
            file.write(QByteArray("[Settings]\ngtk-application-prefer-dark-theme=maybe\n"
                                  "gtk-theme-name=\xc3\x28\n"));
        }
    }

    void cleanup()
    {
        if (game.state() != QProcess::NotRunning) {
            game.kill();
            game.waitForFinished();
        }
        seen.clear();
        for (const char* name : RootProperties)
            xcb_delete_property(connection(), root(), atom(name));
        xcb_flush(connection());
    }

    void playsThroughAHostileDesktop_data()
    {
        QTest::addColumn<QList<Property>>("onRoot");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("told"); // each line said once on standard error
        const QByteArray aboveZero = cardinals({uint32_t(-100), uint32_t(-100), 100000, 100000});
        QTest::newRow("a malformed bus address, no check window, a work area below zero")
            << QList<Property>{{"AT_SPI_BUS", XCB_ATOM_STRING, 8, "unix:path=/tmp/%zz"},
                               {"_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, 32,
                                cardinals({0x1234567})},
                               {"_NET_WORKAREA", XCB_ATOM_CARDINAL, 32, aboveZero}}
            << QStringList{}
            << QStringList{"korvello: the accessibility bus address from the root window's "
                           "AT_SPI_BUS is malformed: '%' not followed by two hex digits; taken as "
                           "none",
                           "korvello: the root window's _NET_SUPPORTING_WM_CHECK names no "
                           "manager's check window; taken as no window manager"};
        QTest::newRow("a 200 kB bus address, the check window a string, an empty work area")
            << QList<Property>{{"AT_SPI_BUS", XCB_ATOM_STRING, 8,
                                "unix:path=/tmp/" + QByteArray(200 * 1024, 'a')},
                               {"_NET_SUPPORTING_WM_CHECK", XCB_ATOM_STRING, 8, "a manager"},
                               {"_NET_WORKAREA", XCB_ATOM_CARDINAL, 32, cardinals({0, 0, 0, 0})}}
            << QStringList{}
            << QStringList{"korvello: the accessibility bus address from the root window's "
                           "AT_SPI_BUS is too long; taken as none",
                           "korvello: the desktop's work area (_NET_WORKAREA) leaves no room on "
                           "the screen; taken as none",

                           "korvello: the root window's _NET_SUPPORTING_WM_CHECK is not one "
                           "window; taken as no window manager"};
        QTest::newRow("a bus address of '%' alone, a work area off the screen")
            << QList<Property>{{"AT_SPI_BUS", XCB_ATOM_STRING, 8, "unix:path=%"},
                               {"_NET_WORKAREA", XCB_ATOM_CARDINAL, 32,
                                cardinals({5000, 5000, 10, 10})}}
            << QStringList{}
            << QStringList{"korvello: the accessibility bus address from the root window's "
                           "AT_SPI_BUS is malformed: '%' not followed by two hex digits; taken as "
                           "none",
                           "korvello: the desktop's work area (_NET_WORKAREA) leaves no room on "
                           "the screen; taken as none"};
        QTest::newRow("a bus address of numbers")
            << QList<Property>{{"AT_SPI_BUS", XCB_ATOM_CARDINAL, 32, cardinals({1, 2, 3})}}
            << QStringList{}
            << QStringList{"korvello: the accessibility bus address from the root window's "
                           "AT_SPI_BUS is of another type; taken as none"};
        QTest::newRow("a malformed bus address and start-up id in the environment")
            << QList<Property>{}
            << QStringList{"AT_SPI_BUS_ADDRESS=unix:path=/tmp/%zz",
                           "DESKTOP_STARTUP_ID=launch\x1b[2J_TIME0"}
            << QStringList{"korvello: the accessibility bus address from AT_SPI_BUS_ADDRESS in "
                           "the environment is malformed: '%' not followed by two hex digits; "
                           "taken as none",
                           "korvello: DESKTOP_STARTUP_ID in the environment holds a control "
                           "character; taken as none"};
        // The game reads no settings file itself; Qt's KDE and GTK themes do, and must leave it
        // playing with their scheme taken as none.
        for (const char* desktop : {"KDE", "GNOME"})
            QTest::addRow("%s's settings files that do not parse", desktop)
                << QList<Property>{}
                << QStringList{QStringLiteral("XDG_CURRENT_DESKTOP=") + desktop,
                               QStringLiteral("KDE_FULL_SESSION=true"),
                               QStringLiteral("XDG_CONFIG_HOME=@settings@")}
                << QStringList{};
    }
    void playsThroughAHostileDesktop()
    {
        QFETCH(QList<Property>, onRoot);
        QFETCH(QStringList, environment);
        QFETCH(QStringList, told);
        for (const Property& p : onRoot)
            set(root(), p);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& entry : environment)
            env.insert(entry.section(u'=', 0, 0),
                       entry.section(u'=', 1).replace(QStringLiteral("@settings@"),
                                                      unreadableSettings.path()));
        game.setProcessEnvironment(env);
        game.setProcessChannelMode(QProcess::SeparateChannels);
        game.setReadChannel(QProcess::StandardError);
        game.start(QStringLiteral(KORVELLO_PROGRAM), QStringList{});
        QVERIFY(game.waitForStarted());

        const xcb_window_t names = nextWindow();
        QVERIFY2(names != XCB_WINDOW_NONE, qPrintable("no names window: " + said()));
        QVERIFY2(QTest::qWaitFor([&] { return centred(names); }, support::hangBoundMs(5000)),
                 qPrintable(describe(clientOnRoot(names).value_or(QRect()))));
        clickIn(names, {176, 146}); // Start
        const xcb_window_t rules = nextWindow();
        QVERIFY2(rules != XCB_WINDOW_NONE, qPrintable("no rules window: " + said()));
        QVERIFY(QTest::qWaitFor([&] { return centred(rules); }, support::hangBoundMs(5000)));
        clickIn(rules, {410, 214}); // OK
        const xcb_window_t board = nextWindow();
        QVERIFY2(board != XCB_WINDOW_NONE, qPrintable("no board: " + said()));
        QVERIFY(QTest::qWaitFor([&] { return centred(board); }, support::hangBoundMs(5000)));

        // A turn: each die started and stopped, then the settlement.
        for (const QPoint button : {QPoint(90, 66), QPoint(90, 150)}) {
            clickIn(board, button);
            QTest::qWait(300);
            clickIn(board, button);
            QTest::qWait(300);
        }
        QTest::qWait(1000);
        QCOMPARE(game.state(), QProcess::Running);
        QVERIFY(centred(board));

        // The exit confirmation, which Qt sizes and keeps within the work area it reads, stands on
        // the screen over the board; Return answers Yes, and the game ends as it should.
        clickIn(board, {338, 392});
        const xcb_window_t confirmation = nextWindow();
        QVERIFY2(confirmation != XCB_WINDOW_NONE, qPrintable("no exit confirmation: " + said()));
        const QRect box = clientOnRoot(confirmation).value_or(QRect());
        QVERIFY2(screen().contains(box) && clientOnRoot(board)->intersects(box),
                 qPrintable(describe(box)));
        QVERIFY(QTest::qWaitFor([&] { return inputFocus() == confirmation; },
                                support::hangBoundMs(5000)));
        pressKeys({0xff0d});
        QVERIFY(game.waitForFinished(support::hangBoundMs(10000)));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 0);

        const QString err = QString::fromUtf8(game.readAllStandardError());
        for (const QString& line : told)
            QVERIFY2(err.count(line + u'\n') == 1,
                     qPrintable("not said once: " + line + "\n" + err));
    }
};

KORVELLO_TEST_MAIN(HostileDesktopTest)
#include "test_hostile_desktop.moc"
