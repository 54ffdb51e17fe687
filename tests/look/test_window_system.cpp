// What the four windows ask of the X window manager, read back from the X server: a task-bar
// entry for the board alone, a size that cannot change, no minimise or maximise, and a close box
// on the side windows only.

#include "app/Module.h"
#include "look/OpenWindow.h"
#include "platform/window/XConnection.h"
#include "support/TestMain.h"

#include <QtTest>
#include <vector>
#include <xcb/xcb.h>

namespace {

// Bits of _MOTIF_WM_HINTS, as window managers read them.
enum : uint32_t { HintFunctions = 1, HintDecorations = 2 };
enum : uint32_t { FuncAll = 1, FuncMove = 4, FuncMinimize = 8, FuncMaximize = 16, FuncClose = 32 };
enum : uint32_t { DecorAll = 1, DecorMenu = 16, DecorMinimize = 32, DecorMaximize = 64 };
// Bits of WM_NORMAL_HINTS' flags word.
enum : uint32_t { MinSize = 16, MaxSize = 32 };

xcb_connection_t* connection()
{
    const auto x = platform::x11::display();
    return x ? x->connection : nullptr;
}

xcb_atom_t atom(const char* name)
{
    return platform::x11::atom(name);
}

// A property of 32-bit items as the X server holds it; empty when the window has none.
std::vector<uint32_t> xProperty(QWidget& window, const char* name)
{
    return platform::x11::items(connection(), platform::x11::idOf(window), atom(name),
                                XCB_GET_PROPERTY_TYPE_ANY);
}

// A text property as the X server holds it.
QByteArray xText(QWidget& window, const char* name)
{
    return platform::x11::bytes(connection(), platform::x11::idOf(window), atom(name),
                                XCB_GET_PROPERTY_TYPE_ANY)
        .value_or(QByteArray());
}

int countOf(const std::vector<uint32_t>& items, uint32_t item)
{
    return static_cast<int>(std::count(items.begin(), items.end(), item));
}

// The board, the one window without a close box and the one with a task-bar entry.
bool isBoard(const QString& window)
{
    return window == QLatin1String("MainForm");
}

} // namespace

class WindowSystemTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(connection(), "the test needs the xcb platform"); }
    void init() { PlayerName = {QStringLiteral("Ann"), QStringLiteral("Ben")}; }

    // The board is a normal window with its own task-bar entry, where the player finds the game
    // again; the side windows are dialogs without one.
    void taskBarEntry_data() { look::addWindowRows(); }
    void taskBarEntry()
    {
        QFETCH(QString, window);
        const bool listed = isBoard(window);
        Program program;
        platform::Form& form = look::openWindow(program, window);
        QCOMPARE(countOf(xProperty(form, "_NET_WM_STATE"), atom("_NET_WM_STATE_SKIP_TASKBAR")),
                 listed ? 0 : 1);
        const std::vector<uint32_t> type = xProperty(form, "_NET_WM_WINDOW_TYPE");
        QCOMPARE(type, std::vector<uint32_t>{atom(listed ? "_NET_WM_WINDOW_TYPE_NORMAL"
                                                         : "_NET_WM_WINDOW_TYPE_DIALOG")});
        // A transient window is listed under its main window, not on its own.
        QCOMPARE(xProperty(form, "WM_TRANSIENT_FOR").empty(), listed);
    }

    // The about box is hidden and shown again: it asks for the same once more, not twice.
    void noTaskBarEntryWhenShownAgain()
    {
        Program program;
        look::openWindow(program, QStringLiteral("About"));
        About& box = *look::aboutBox();
        QTest::mouseClick(&box.controls().get<platform::CommandButton>("Command1"), Qt::LeftButton);
        QVERIFY(!box.isVisible());
        QTest::mouseClick(&program.mainForm->controls().get<platform::CommandButton>("Command1"),
                          Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(countOf(xProperty(box, "_NET_WM_STATE"), atom("_NET_WM_STATE_SKIP_TASKBAR")), 1);
    }

    // Closed by its close box, the statistics window loses its native window (Qt destroys it),
    // and F2 shows it in a new one: that one asks for the same as the first.
    void statisticsShownAgainAfterItsCloseBox()
    {
        Program program;
        platform::Form& window = look::openWindow(program, QStringLiteral("Statistics"));
        const xcb_window_t first = static_cast<xcb_window_t>(window.winId());
        const auto hints = [&window] {
            return std::vector<std::vector<uint32_t>>{
                xProperty(window, "_MOTIF_WM_HINTS"), xProperty(window, "_NET_WM_WINDOW_TYPE"),
                xProperty(window, "_NET_WM_STATE")};
        };
        const auto asked = hints();
        const QByteArray tie = xText(window, "_GTK_APPLICATION_ID");
        QVERIFY(!asked[0].empty());
        QCOMPARE(tie, QByteArray(KORVELLO_APP_ID));
        window.windowHandle()->close();
        QTRY_VERIFY(!window.isVisible());
        program.mainForm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&*program.mainForm));
        QTest::keyClick(&*program.mainForm, Qt::Key_F2);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(static_cast<xcb_window_t>(window.winId()) != first);
        QCOMPARE(hints(), asked);
        QCOMPARE(xText(window, "_GTK_APPLICATION_ID"), tie);
    }

    // The smallest and largest size are both the client area in device pixels.
    void fixedSize_data() { look::addWindowRows(); }
    void fixedSize()
    {
        QFETCH(QString, window);
        Program program;
        platform::Form& form = look::openWindow(program, window);
        const std::vector<uint32_t> hints = xProperty(form, "WM_NORMAL_HINTS");
        QVERIFY(hints.size() >= 9);
        QVERIFY((hints[0] & (MinSize | MaxSize)) == (MinSize | MaxSize));
        const QSize device = form.size() * form.devicePixelRatio();
        QCOMPARE(QSize(int(hints[5]), int(hints[6])), device);
        QCOMPARE(QSize(int(hints[7]), int(hints[8])), device);
    }

    void titleBarButtons_data() { look::addWindowRows(); }
    // A window manager offers the functions the hint's functions word allows and shows buttons
    // only for those; a word whose flag bit is clear allows everything. The size is fixed by the
    // size hints above, so resizing may stay among the functions.
    void titleBarButtons()
    {
        QFETCH(QString, window);
        const bool closeBox = !isBoard(window);
        Program program;
        platform::Form& form = look::openWindow(program, window);
        const std::vector<uint32_t> motif = xProperty(form, "_MOTIF_WM_HINTS");
        QVERIFY(motif.size() >= 3);
        const uint32_t flags = motif[0], functions = motif[1], decorations = motif[2];
        QVERIFY2(flags & HintFunctions, "the functions word applies");
        QCOMPARE(functions & (FuncAll | FuncMinimize | FuncMaximize), 0u);
        QVERIFY(functions & FuncMove);
        QCOMPARE(bool(functions & FuncClose), closeBox);
        if (flags & HintDecorations) {
            QCOMPARE(decorations & (DecorAll | DecorMinimize | DecorMaximize), 0u);
            QCOMPARE(bool(decorations & DecorMenu), closeBox);
        }
    }

    // A window manager that says it tells frames before the first show, and then never does: the
    // names window waits a moment at most, then opens centred as the last window was framed
    // (here, where nothing frames a window, by its client area).
    void aManagerThatNeverTellsTheFrameDelaysAMomentAtMost()
    {
        xcb_connection_t* c = connection();
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const xcb_window_t check = xcb_generate_id(c);
        xcb_create_window(c, 0, check, root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        const xcb_atom_t checkAtom = atom("_NET_SUPPORTING_WM_CHECK"),
                         supported = atom("_NET_SUPPORTED");
        const xcb_atom_t request = atom("_NET_REQUEST_FRAME_EXTENTS");
        for (xcb_window_t on : {root, check})
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, on, checkAtom, XCB_ATOM_WINDOW, 32, 1,
                                &check);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, supported, XCB_ATOM_ATOM, 32, 1,
                            &request);
        xcb_flush(c);
        const auto leave = qScopeGuard([&] {
            xcb_delete_property(c, root, checkAtom);
            xcb_delete_property(c, root, supported);
            xcb_destroy_window(c, check);
            xcb_flush(c);
        });

        QElapsedTimer clock;
        clock.start();
        Program program;
        platform::Form& names = look::openWindow(program, QStringLiteral("StartUp"));
        const qint64 waited = clock.elapsed();
        // It waited for the answer; the upper bound is against a show that waits for good.
        QVERIFY2(waited >= 900 && waited < 30000, qPrintable(QString::number(waited)));
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        QCOMPARE(names.frameGeometry().topLeft(),
                 QPoint(qRound((screen.width() - names.width()) / 2.0),
                        qRound((screen.height() - names.height()) / 2.0)));
    }
};

KORVELLO_TEST_MAIN(WindowSystemTest)
#include "test_window_system.moc"
