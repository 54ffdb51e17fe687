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
    QPointer<platform::Form> box = &look::openWindow(program, QStringLiteral("About"));
    QVERIFY(waitUntilFramedAndFocused(idOf(*box)));
    QVERIFY(askToClose(way, idOf(*box)));
    const xcb_window_t boxWindow = idOf(*box);
    const bool unloaded =
        QTest::qWaitFor([&box] { return !box || static_cast<About*>(box.data())->isUnloaded(); },
                        support::hangBoundMs(15000));
    // If not, how the box stands tells whether the manager or the program dropped the request:
    // still mapped, with the focus, as the active window, and what the manager lets it do.
    QVERIFY2(
        unloaded,
        qPrintable(QStringLiteral("still there: viewable %1, focus %2, active %3, "
                                  "actions %4")
                       .arg(viewable(boxWindow))
                       .arg(inputFocus() == boxWindow)
                       .arg(items(root(), "_NET_ACTIVE_WINDOW") == std::vector<uint32_t>{boxWindow})
                       .arg(QString::fromLatin1(
                           atomNames(boxWindow, "_NET_WM_ALLOWED_ACTIONS").join(' ')))));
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
