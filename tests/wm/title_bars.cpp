// The hints and allowed actions each window has under the manager, the buttons its title bar
// shows, and what a right click there opens.

#include "wm/WindowManagerTest.h"

#include "look/OpenWindow.h"
#include "wm/Manager.h"
#include "wm/ScreenPictures.h"

#include <QScreen>
#include <QtTest>

using namespace wm;
using namespace xclient;

namespace {

// Bits of _MOTIF_WM_HINTS.
enum : uint32_t { HintFunctions = 1, HintDecorations = 2 };
enum : uint32_t { FuncMove = 4, FuncClose = 32 };
enum : uint32_t { DecorBorder = 2, DecorTitle = 8, DecorMenu = 16 };

} // namespace

// The hints as the manager reads them, and the actions it then allows: moving always, closing
// where there is a close box, never minimising, maximising or resizing.
void WindowManagerTest::hintsAndAllowedActions_data()
{
    look::addWindowRows();
}
void WindowManagerTest::hintsAndAllowedActions()
{
    QFETCH(QString, window);
    const bool closeBox = !isBoard(window);
    Program program;
    platform::Form& form = look::openWindow(program, window);
    QVERIFY2(waitUntilFramedAndFocused(idOf(form)), qPrintable(managedState(idOf(form))));
    const std::vector<uint32_t> motif = items(idOf(form), "_MOTIF_WM_HINTS");
    QVERIFY(motif.size() >= 3);
    QCOMPARE(motif[0], HintFunctions | HintDecorations);
    QCOMPARE(motif[1], FuncMove | (closeBox ? FuncClose : 0u));
    QCOMPARE(motif[2], DecorBorder | DecorTitle | (closeBox ? DecorMenu : 0u));

    const QByteArrayList actions = atomNames(idOf(form), "_NET_WM_ALLOWED_ACTIONS");
    qInfo("%s under %s, typed %s, allows %s", qPrintable(window), qPrintable(manager()),
          atomNames(idOf(form), "_NET_WM_WINDOW_TYPE").join(' ').constData(),
          actions.join(' ').constData());
    const Policy& policy = policies.at(manager());
    if (policy.listsActions) {
        QVERIFY(actions.contains("_NET_WM_ACTION_MOVE"));
        for (const char* never : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
                                  "_NET_WM_ACTION_RESIZE"})
            QVERIFY2(!actions.contains(never), never);
        QCOMPARE(actions.contains("_NET_WM_ACTION_MINIMIZE"), mayMinimise(policy, window));
        const bool mayClose = closeBox || policy.boardMayClose;
        QCOMPARE(actions.contains("_NET_WM_ACTION_CLOSE"), mayClose);
    } else {
        QVERIFY(actions.isEmpty());
    }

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
        // A loaded KWin updates the list a moment after it has framed the window.
        const auto listed = [&form] {
            const auto clients = items(root(), "_NET_CLIENT_LIST");
            return std::find(clients.begin(), clients.end(), idOf(form)) != clients.end();
        };
        QTRY_VERIFY_WITH_TIMEOUT(listed(), support::hangBoundMs(5000));
    }
}

// The buttons each title bar shows, against the manager's drawing of a window of its own
// kind with every button and the same caption: that one has at least minimise and maximise
// more at its right end (maximise alone where the manager shows minimise anyway), which the
// counting must see.
void WindowManagerTest::titleBarButtons_data()
{
    look::addWindowRows();
}
void WindowManagerTest::titleBarButtons()
{
    QFETCH(QString, window);
    if (!picturesOfTheScreen())
        QSKIP("the compositor offers the test no picture of its title bars");
    Program program;
    platform::Form& form = look::openWindow(program, window);
    QVERIFY2(waitUntilFramedAndFocused(idOf(form)), qPrintable(managedState(idOf(form))));
    const Policy policy = titleBarPolicy(idOf(form));
    QVERIFY2(!screenArea(outerFrame(idOf(form))).isNull(), "no picture of the screen");
    const Buttons seen = buttonsOf(idOf(form));

    // Wider, so that its buttons stand apart from the caption (mutter centres the caption in
    // what the buttons leave).
    PlainWindow plain(form.windowTitle(), form.size() + QSize(120, 0));
    plain.show();
    QVERIFY2(waitUntilFramedAndFocused(idOf(plain)), qPrintable(managedState(idOf(plain))));
    const Buttons all = buttonsOf(idOf(plain));
    qInfo("%s under %s: buttons %d left, %d right; a plain window's %d left, %d right",
          qPrintable(window), qPrintable(manager()), seen.left, seen.right, all.left, all.right);

    QCOMPARE(seen.left, isBoard(window) ? policy.boardLeft : policy.dialogLeft);
    QCOMPARE(seen.right, rightButtons(policy, window));
    // A normal window under openbox has every button, the board too.
    const bool minimises = mayMinimise(policy, window) || policy.drawsMinimise;
    if (policy.drawsEveryButton && !(isBoard(window) && policy.boardRight == all.right))
        QVERIFY(all.right >= seen.right + (minimises ? 1 : 2));
}

// A right click in the board's title bar opens the manager's window menu where the manager
// opens one whatever the hints say (the board asks for none), and nothing else: a menu holds
// the keyboard while it is open.
void WindowManagerTest::rightClickInTheTitleBar()
{
    if (onXWayland())
        QSKIP("the pointer faked on XWayland does not reach the compositor's title bars");
    Program program;
    platform::Form& board = look::openWindow(program, QStringLiteral("MainForm"));
    QVERIFY2(waitUntilFramedAndFocused(idOf(board)), qPrintable(managedState(idOf(board))));
    const bool centred = waitUntilCentred(idOf(board));
    const QRect standing = outerFrame(idOf(board)), seen = board.frameGeometry();
    QVERIFY2(centred, qPrintable(QStringLiteral("the board stands at %1; the program sees it at %2")
                                     .arg(describe(standing), describe(seen))));
    QVERIFY(!keyboardHeldElsewhere());
    const QRect outer = outerFrame(idOf(board));
    const int top = int(frameExtents(idOf(board)).at(2));
    clickAt(QPoint(outer.x() + outer.width() / 2, outer.y() + top / 2), 3);
    // A grab asked for before a menu opens is let go at once; the menu's own holds. One that
    // should open has long in 15 s, however loaded the machine; one that should not would have
    // shown within 3 s.
    QTest::qWait(1000);
    const bool menu = QTest::qWaitFor(
        [] { return keyboardHeldElsewhere(); },
        policies.at(manager()).menuOnRightClick ? support::hangBoundMs(15000) : 2000);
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
