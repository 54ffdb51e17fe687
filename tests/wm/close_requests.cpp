// What the manager's close requests do to each window.

#include "wm/WindowManagerTest.h"

#include "look/OpenWindow.h"
#include "wm/Manager.h"
#include "wm/ManagerKeys.h"
#include "wm/Probe.h"

#include <QPointer>
#include <QtTest>

using namespace wm;
using namespace xclient;

// The board has no close box: a close through the manager, from a task bar or by Alt+F4, or
// the request the manager sends, leaves it on the screen and the game as it was.
void WindowManagerTest::closeRequestsLeaveTheBoard_data()
{
    QTest::addColumn<QString>("way");
    addCloseWays();
}

void WindowManagerTest::closeRequestsLeaveTheBoard()
{
    QFETCH(QString, way);
    if (!canAsk(way))
        QSKIP("KWin on Wayland takes no keys faked on XWayland for its bindings");
    Program program;
    MainForm& board = static_cast<MainForm&>(look::openWindow(program, QStringLiteral("MainForm")));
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
void WindowManagerTest::closeRequestsUnloadTheAboutBox_data()
{
    closeRequestsLeaveTheBoard_data();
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
    QVERIFY(waitUntilFramedAndFocused(idOf(board)));
    QTest::mouseClick(&board.controls().get<platform::CommandButton>("Command1"), Qt::LeftButton);
    QPointer<platform::Form> box = look::aboutBox();
    QVERIFY(box);
    QVERIFY(waitUntilFramedAndFocused(idOf(*box)));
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
    QVERIFY(waitUntilFramedAndFocused(idOf(*again)));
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
