// The statistics window opened beside a game in play: where the manager shows it, clear of the
// board's dice rows, Start buttons and status line, and a turn played by mouse with it open.

#include "wm/WindowManagerTest.h"

#include "board/NumberText.h"
#include "look/OpenWindow.h"
#include "wm/Manager.h"

#include <optional>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace wm;
using namespace xclient;

namespace {
// The board's play on the screen: from the client area's top to the foot of its status line,
// across the whole client area (the Start buttons stand at both ends).
QRect playOnScreen(MainForm& board)
{
    const QRect client = clientOnRoot(idOf(board)).value_or(QRect());
    const QWidget& status = board.controls().get<QWidget>("Status");
    return QRect(client.topLeft(), QSize(client.width(), status.geometry().bottom() + 1));
}

QPoint onScreen(MainForm& board, const QWidget& control)
{
    const QRect client = clientOnRoot(idOf(board)).value_or(QRect());
    return client.topLeft() + control.mapTo(&board, control.rect().center());
}
} // namespace

void WindowManagerTest::statisticsWindowLeavesTheBoardPlayable()
{
    QTemporaryDir data; // the turns the game keeps go here, not to the user's folder
    QVERIFY(data.isValid());
    // The folder the test was given comes back after, however the case ends.
    const std::optional<QByteArray> given =
        qEnvironmentVariableIsSet("XDG_DATA_HOME") ? std::optional(qgetenv("XDG_DATA_HOME"))
                                                   : std::nullopt;
    const auto giveBack = qScopeGuard([&] {
        if (given)
            qputenv("XDG_DATA_HOME", *given);
        else
            qunsetenv("XDG_DATA_HOME");
    });
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    Program program;
    platform::Form& window = look::openWindow(program, QStringLiteral("Statistics"));
    MainForm& board = *program.mainForm;
    QVERIFY2(waitUntilFramedAndFocused(idOf(window)), qPrintable(managedState(idOf(window))));
    // Where it stands once the manager has placed it: a frame learnt late may move it once.
    QTest::qWait(300);
    const QRect outer = outerFrame(idOf(window)), play = playOnScreen(board);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    qInfo("Statistics under %s on %dx%d: outer %s, the board's play %s", qPrintable(manager()),
          screen.width(), screen.height(), qPrintable(describe(outer)), qPrintable(describe(play)));
    QVERIFY(!play.isEmpty());
    QVERIFY2(!outer.intersects(play), "the window stands over the dice rows or the status line");
    QVERIFY2(screen.contains(outer), "the window runs off the screen");

    // Start and Stop on die 0, then on die 1, clicked where the player sees them, one after the
    // other while the roll runs; the turn is settled and counted with the window open.
    const auto& buttons = board.controls();
    const QPoint die0 = onScreen(board, buttons.get<QWidget>("StartStopButton", 0));
    const QPoint die1 = onScreen(board, buttons.get<QWidget>("StartStopButton", 2));
    std::vector<QPoint> clicks{die0, die0, die1, die1};
    QTimer next;
    next.setInterval(300);
    QObject::connect(&next, &QTimer::timeout, [&] {
        if (clicks.empty())
            return next.stop();
        clickAt(clicks.front(), 1);
        clicks.erase(clicks.begin());
    });
    next.start();
    QTRY_COMPARE_WITH_TIMEOUT(readNumber(buttons.get<platform::Label>("Trial", 0).Caption()), 1.0,
                              support::hangBoundMs(15000));
    QVERIFY(window.isVisible());
}
