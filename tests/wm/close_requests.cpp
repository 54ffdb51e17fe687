// What the manager's close requests do to each window.

#include "wm/WindowManagerTest.h"

#include "look/OpenWindow.h"
#include "platform/program/Random.h"
#include "wm/Manager.h"
#include "wm/ManagerKeys.h"
#include "wm/Probe.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QtTest>

using namespace wm;
using namespace xclient;

namespace {

// The X server's time now: a property change on a window of a connection of its own brings it.
xcb_timestamp_t serverTime()
{
    xcb_connection_t* own = xcb_connect(nullptr, nullptr);
    xcb_timestamp_t time = XCB_CURRENT_TIME;
    if (!xcb_connection_has_error(own)) {
        const xcb_window_t window = xcb_generate_id(own);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(own, 0, window, xcb_setup_roots_iterator(xcb_get_setup(own)).data->root,
                          0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                          XCB_CW_EVENT_MASK, &mask);
        xcb_change_property(own, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            0, nullptr);
        xcb_flush(own);
        while (xcb_generic_event_t* event = xcb_wait_for_event(own)) {
            const bool notice = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
            if (notice)
                time = reinterpret_cast<xcb_property_notify_event_t*>(event)->time;
            free(event);
            if (notice)
                break;
        }
    }
    xcb_disconnect(own);
    return time;
}

// The ways a desktop asks to close the board: those of every window, and a task bar's request
// with the time of the click that made it, as EWMH asks of one.
constexpr const char* BoardCloseWays[] = {"_NET_CLOSE_WINDOW", "_NET_CLOSE_WINDOW with a time",
                                          "Alt+F4", "WM_DELETE_WINDOW"};

bool askBoardToClose(const QString& way, xcb_window_t board)
{
    if (way != QLatin1String("_NET_CLOSE_WINDOW with a time"))
        return askToClose(way, board);
    constexpr uint32_t FromPager = 2;
    sendClientMessage(root(), board, "_NET_CLOSE_WINDOW", {serverTime(), FromPager});
    return true;
}

// Whether the manager passes the request on to the board (WM_DELETE_WINDOW is what it passes on).
// One that keeps to the board's hints, which ask for no close, lists no close action for it and
// keeps Alt+F4 from it; KWin keeps a task bar's close from it too, the GNOME managers pass that on.
bool reachesTheBoard(const QString& way)
{
    if (way == QLatin1String("WM_DELETE_WINDOW") || policies.at(manager()).boardMayClose)
        return true;
    return way != QLatin1String("Alt+F4") && !manager().startsWith(QLatin1String("kwin"));
}

// The message boxes of the program on the screen.
QList<QMessageBox*> boxesShown()
{
    QList<QMessageBox*> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
            shown << box;
    return shown;
}

// What a player reads on the board: the status line, the scores and counters, the Start/Stop
// buttons.
QStringList captionsOf(const MainForm& board)
{
    const platform::Controls& c = board.controls();
    QStringList seen{c.get<platform::Label>("Status").Caption()};
    for (int i = 0; i < 2; ++i)
        seen << c.get<platform::Label>("Score", i).Caption();
    for (int i = 0; i < 6; ++i)
        seen << c.get<platform::Label>("Trial", i).Caption();
    for (int i = 0; i < 4; ++i)
        seen << c.get<platform::CommandButton>("StartStopButton", i).Caption();
    return seen;
}

constexpr uint32_t KeyReturn = 0xff0d;

// A window's title as the manager reads it.
QString titleOf(xcb_window_t window)
{
    return QString::fromUtf8(textOf(window, "_NET_WM_NAME"));
}

} // namespace

// A close request on the board, however the desktop makes it, opens the exit confirmation as the
// Exit button does: during a roll the roll stands still while it is up, a second request opens
// no second box (Alt+F4, pressed where the focus is, closes the confirmation instead, which is
// No), and No plays on with nothing changed. Where the manager keeps the request from the board,
// as its hints ask, nothing happens at all.
void WindowManagerTest::closeRequestsAskAsExitDoes_data()
{
    QTest::addColumn<QString>("way");
    for (const char* way : BoardCloseWays)
        QTest::newRow(way) << QString::fromLatin1(way);
}

void WindowManagerTest::closeRequestsAskAsExitDoes()
{
    QFETCH(QString, way);
    if (!canAsk(way))
        QSKIP("KWin on Wayland takes no keys faked on XWayland for its bindings");
    Program program;
    MainForm& board = static_cast<MainForm&>(look::openWindow(program, QStringLiteral("MainForm")));
    const xcb_window_t id = idOf(board);
    QVERIFY2(waitUntilFramedAndFocused(id), qPrintable(managedState(id)));
    QVERIFY(waitUntilCentred(id));
    const QRect before = outerFrame(id);
    auto& startStop = board.controls().get<platform::CommandButton>("StartStopButton", 0);

    int passes = 0;
    platform::setRandomSource([&passes] {
        ++passes;
        return 0.5f;
    });
    bool asked = false, focused = false, oneBox = false, stoodStill = false, refused = false;
    QString title, text;
    QStringList captionsAsked, captionsAnswered;
    // The roll goes on after the answer, and stops as a player stops it.
    const auto stopTheRoll = [&startStop] {
        QTimer::singleShot(100, &startStop,
                           [&startStop] { QTest::mouseClick(&startStop, Qt::LeftButton); });
    };
    // Watched from inside the box's own event loop, which the roll's pumping runs.
    const auto answerNo = [&](QMessageBox& box) {
        title = box.windowTitle();
        text = box.text();
        // Up where the player sees it, with the keyboard's focus on it.
        focused = waitUntilFramedAndFocused(idOf(box));
        const int passesAtOpen = passes;
        QTest::qWait(300);
        stoodStill = passes == passesAtOpen;
        askBoardToClose(way, id);
        QTest::qWait(700); // the manager's round trip, and the program's answer to it
        const auto shown = boxesShown();
        oneBox = shown.size() <= 1 &&
                 (shown.isEmpty() ? way == QLatin1String("Alt+F4") : shown[0] == &box);
        if (!shown.isEmpty())
            QTest::mouseClick(box.button(QMessageBox::No), Qt::LeftButton);
        refused = QTest::qWaitFor([] { return boxesShown().isEmpty(); }, 5000);
        captionsAnswered = captionsOf(board);
        stopTheRoll();
    };
    const bool reaches = reachesTheBoard(way);
    bool stillRolling = false;
    // Inside the roll, from its own pumping of events.
    QTimer::singleShot(0, &board, [&] {
        captionsAsked = captionsOf(board);
        asked = askBoardToClose(way, id);
        if (!reaches) {
            // After the manager's round trip, and any answer to it.
            QTimer::singleShot(1000, &board, [&, passesAsked = passes] {
                stillRolling = passes > passesAsked;
                captionsAnswered = captionsOf(board);
                refused = boxesShown().isEmpty();
                stopTheRoll();
            });
            return;
        }
        auto* poll = new QTimer(&board);
        QElapsedTimer since;
        since.start();
        poll->setInterval(5);
        connect(poll, &QTimer::timeout, [&, poll, since] {
            const auto shown = boxesShown();
            if (shown.isEmpty() && since.elapsed() < 10000)
                return;
            poll->stop();
            poll->deleteLater();
            if (shown.isEmpty())
                stopTheRoll();
            else
                answerNo(*shown[0]);
        });
        poll->start();
    });
    QTest::mouseClick(&startStop, Qt::LeftButton); // the roll runs until its Stop
    platform::setRandomSource({});

    QVERIFY(asked);
    if (reaches) {
        QCOMPARE(title, QStringLiteral("終了の確認"));
        QCOMPARE(text, QStringLiteral("終了してもよろしいですか ?"));
        QVERIFY(focused);
        QVERIFY(stoodStill);
        QVERIFY(oneBox);
    } else {
        QVERIFY(stillRolling);
    }
    QVERIFY(refused);
    QCOMPARE(captionsAnswered, captionsAsked);
    QCOMPARE(board.boardState().diceIndex(), 1); // the roll of die 0 ended by its Stop
    QVERIFY(!board.isUnloaded());
    QVERIFY(board.isVisible());
    QVERIFY(viewable(id));
    QCOMPARE(outerFrame(id), before);
}

// Yes to the confirmation a close request opened ends the program with status 0, in a child
// process that runs the real program; Return answers it, as the box has the focus.
void WindowManagerTest::closeRequestsEndTheProgramOnYes_data()
{
    closeRequestsAskAsExitDoes_data();
}

void WindowManagerTest::closeRequestsEndTheProgramOnYes()
{
    QFETCH(QString, way);
    if (!canAsk(way))
        QSKIP("KWin on Wayland takes no keys faked on XWayland for its bindings");
    if (!reachesTheBoard(way))
        QSKIP("the manager keeps this request from the board, as its hints ask");
    Probe probe;
    const QString ready = probe.start({QStringLiteral("board")});
    QVERIFY2(probe.window != XCB_WINDOW_NONE, qPrintable(ready));
    QProcess& child = probe.child;
    const xcb_window_t board = probe.window;
    QVERIFY(askBoardToClose(way, board));
    xcb_window_t box = XCB_WINDOW_NONE;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     box = inputFocus();
                     return box != board && box != XCB_WINDOW_NONE && box != root() &&
                            titleOf(box) == QStringLiteral("終了の確認");
                 },
                 10000),
             "no confirmation with the focus");
    QCOMPARE(child.state(), QProcess::Running);
    pressKeys({KeyReturn}); // Yes is the default button
    QVERIFY2(child.waitForFinished(10000), "the program did not end");
    const QString rest = QString::fromUtf8(child.readAllStandardOutput());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit, qPrintable(child.readAllStandardError()));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(rest, QString()); // nothing ran after the end
}

// The about box's close box unloads it; the board's About button then shows a new one.
void WindowManagerTest::closeRequestsUnloadTheAboutBox_data()
{
    QTest::addColumn<QString>("way");
    addCloseWays();
}
void WindowManagerTest::closeRequestsUnloadTheAboutBox()
{
    QFETCH(QString, way);
    if (!canAsk(way))
        QSKIP("KWin on Wayland takes no keys faked on XWayland for its bindings");
    Program program;
    // About is clicked on a board that the manager has made active, as a player finds it: a
    // click before would let the board's activation, late on a loaded machine, take the focus
    // back from the box, and Alt+F4 go to the board.
    MainForm& board = static_cast<MainForm&>(look::openWindow(program, QStringLiteral("MainForm")));
    QVERIFY2(waitUntilFramedAndFocused(idOf(board)), qPrintable(managedState(idOf(board))));
    QTest::mouseClick(&board.controls().get<platform::CommandButton>("Command1"), Qt::LeftButton);
    QPointer<platform::Form> box = look::aboutBox();
    QVERIFY(box);
    QVERIFY2(waitUntilFramedAndFocused(idOf(*box)), qPrintable(managedState(idOf(*box))));
    QVERIFY(askToClose(way, idOf(*box)));
    const bool unloaded =
        QTest::qWaitFor([&box] { return !box || static_cast<About*>(box.data())->isUnloaded(); },
                        support::hangBoundMs(15000));
    // If not, how the box stands tells whether the manager or the program dropped the request:
    // still mapped, which windows hold the focus and the manager's active window, and whether
    // the manager lets the box close.
    const auto named = [](xcb_window_t window) {
        return QStringLiteral("0x%1 \"%2\"")
            .arg(window, 0, 16)
            .arg(QString::fromUtf8(textOf(window, "_NET_WM_NAME")));
    };
    const auto active = items(root(), "_NET_ACTIVE_WINDOW");
    if (!unloaded)
        QFAIL(
            qPrintable(QStringLiteral("the box 0x%1 still there: viewable %2, focus on %3, active "
                                      "%4, the board 0x%5, actions %6")
                           .arg(idOf(*box), 0, 16)
                           .arg(viewable(idOf(*box)))
                           .arg(named(inputFocus()))
                           .arg(named(active.empty() ? 0 : active[0]))
                           .arg(idOf(*program.mainForm), 0, 16)
                           .arg(QString::fromLatin1(
                               atomNames(idOf(*box), "_NET_WM_ALLOWED_ACTIONS").join(' ')))));
    QVERIFY(program.mainForm->isVisible());
    QTest::mouseClick(&program.mainForm->controls().get<platform::CommandButton>("Command1"),
                      Qt::LeftButton);
    About* again = look::aboutBox();
    QVERIFY(again);
    QVERIFY2(waitUntilFramedAndFocused(idOf(*again)), qPrintable(managedState(idOf(*again))));
}

// The close boxes of the names and rules windows end the program with status 0, in a child
// process that runs the real program.
void WindowManagerTest::closeRequestsEndTheProgram_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("way");
    for (const char* window : {"names", "rules"})
        for (const char* way : CloseWays)
            QTest::addRow("%s, %s", window, way) << window << way;
}

void WindowManagerTest::closeRequestsEndTheProgram()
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
    QVERIFY2(child.exitStatus() == QProcess::NormalExit, qPrintable(child.readAllStandardError()));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(rest, QString()); // nothing ran after the end
}
