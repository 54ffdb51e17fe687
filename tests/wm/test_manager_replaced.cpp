// A window manager that starts, stops or is replaced by another while the game runs (a desktop's
// manager crashes and restarts, or the player switches): the board and the about box stay where
// they stood and get the title bars the new manager should give them; one that goes with no
// successor leaves them where they stood. The test starts each
// manager itself, with tools/with-wm, on the test's own X server.

#include "app/Module.h"
#include "look/OpenWindow.h"
#include "support/TestMain.h"
#include "wm/XClient.h"

#include "platform/program/Random.h"
#include "platform/sound/Sound.h"
#include "support/HangBound.h"

#include <csignal>
#include <functional>
#include <memory>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QtTest>

using namespace xclient;

namespace {

xcb_window_t idOf(const QWidget& window)
{
    return static_cast<xcb_window_t>(window.winId());
}

// A manager run by tools/with-wm until the object goes (or another manager replaces it, or the
// test stops it).
class Manager {
public:
    explicit Manager(const QString& name)
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The command says which process is the manager (with-wm runs KWin 6's shortcut daemon
        // beside it).
        process.start(QStringLiteral(KORVELLO_WITH_WM),
                      {name, QStringLiteral("sh"), QStringLiteral("-c"),
                       QStringLiteral("echo ready $KORVELLO_WM_PID; read line")});
    }
    ~Manager() { stop(); }
    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;

    bool ready()
    {
        if (!QTest::qWaitFor(
                [this] { return process.canReadLine() || process.state() == QProcess::NotRunning; },
                30000))
            return false;
        const QList<QByteArray> words = process.readLine().trimmed().split(' ');
        if (words.value(0) != "ready")
            return false;
        managerPid = words.value(1).toInt();
        return true;
    }
    // The manager's own process.
    pid_t pid() const { return managerPid; }
    // The processes the manager started: mutter 48 and GNOME Shell 48 draw their frames in a
    // client of their own, which a killed manager leaves running, holding the frames.
    QList<pid_t> helpers() const
    {
        QList<pid_t> found;
        QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(managerPid));
        if (children.open(QIODevice::ReadOnly))
            for (const QByteArray& child : children.readAll().trimmed().split(' '))
                if (child.toInt() > 0)
                    found.append(child.toInt());
        return found;
    }
    void stop()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.closeWriteChannel();
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished();
        }
    }

private:
    QProcess process;
    pid_t managerPid = 0;
};

// One turn on the board, the first die showing one pip and the second two: no prize, whose
// settlement plays its sound and handles no event meanwhile. `duringSettlement` runs inside it,
// as the sound plays.
void playTurn(MainForm& board, const std::function<void()>& duringSettlement)
{
    const auto button = [&board](int i) -> platform::CommandButton& {
        return board.controls().get<platform::CommandButton>("StartStopButton", i);
    };
    int die = 0;
    bool stopping = false;
    // Each roll stops at its first pass: the Stop click comes with the pump after it.
    platform::setRandomSource([&] {
        if (!std::exchange(stopping, true))
            QTimer::singleShot(0, &board, [&] {
                QTest::mouseClick(&button(2 * die), Qt::LeftButton);
                stopping = false;
            });
        return (static_cast<float>(die) + 0.5f) / 6.0f;
    });
    platform::setSoundSink([&](std::string_view name, unsigned flags) {
        if (name == "Down.wav" && !(flags & platform::SND_ASYNC))
            duringSettlement();
    });
    QTest::mouseClick(&button(0), Qt::LeftButton);
    die = 1;
    QTest::mouseClick(&button(2), Qt::LeftButton);
    platform::setRandomSource({});
    platform::setSoundSink({});
}

// Where the client area stands on the root window.
QPoint clientPlace(xcb_window_t window)
{
    xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(
        connection(), xcb_translate_coordinates(connection(), window, root(), 0, 0), nullptr);
    const QPoint place = at ? QPoint(at->dst_x, at->dst_y) : QPoint();
    free(at);
    return place;
}

// The window manager named on the root window, by its own name.
QByteArray managerName()
{
    const auto check = items(root(), "_NET_SUPPORTING_WM_CHECK");
    return check.empty() ? QByteArray() : textOf(check[0], "_NET_WM_NAME");
}

// How a window stands, for a failure's message: what holds it, whether it is shown, and what the
// manager has set on it.
QString describe(xcb_window_t window, xcb_window_t oldFrame)
{
    const auto state = items(window, "WM_STATE");
    return QStringLiteral("parent 0x%1 (frame before 0x%2, root 0x%3), %4, WM_STATE %5, actions %6")
        .arg(parentOf(window), 0, 16)
        .arg(oldFrame, 0, 16)
        .arg(root(), 0, 16)
        .arg(viewable(window) ? QStringLiteral("viewable") : QStringLiteral("not viewable"))
        .arg(state.empty() ? QStringLiteral("none") : QString::number(state[0]))
        .arg(QString::fromLatin1(atomNames(window, "_NET_WM_ALLOWED_ACTIONS").join(' ')));
}

} // namespace

class ManagerReplacedTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(connection(), "the test needs the xcb platform"); }
    void init() { PlayerName = {QStringLiteral("Ann"), QStringLiteral("Ben")}; }

    void newManagerFramesTheWindows_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("stopped"); // the first one ends before the next starts
        QTest::addColumn<QString>("next");
        QTest::addColumn<QByteArray>("nextName");
        QTest::newRow("openbox replaced by mutter")
            << "openbox" << false << "mutter" << QByteArray("Mutter");
        QTest::newRow("metacity replaced by openbox")
            << "metacity" << false << "openbox" << QByteArray("Openbox");
        QTest::newRow("openbox replaced by metacity")
            << "openbox" << false << "metacity" << QByteArray("Metacity");
        QTest::newRow("openbox stopped, then mutter")
            << "openbox" << true << "mutter" << QByteArray("Mutter");
        // A window mapped anew in between keeps the state the manager that went left on it.
        QTest::newRow("openbox stopped, then metacity")
            << "openbox" << true << "metacity" << QByteArray("Metacity");
    }
    void newManagerFramesTheWindows()
    {
        QFETCH(QString, first);
        QFETCH(bool, stopped);
        QFETCH(QString, next);
        QFETCH(QByteArray, nextName);
        auto before = std::make_unique<Manager>(first);
        QVERIFY(before->ready());
        Program program;
        platform::Form& box = look::openWindow(program, QStringLiteral("About"));
        MainForm& board = *program.mainForm;
        QVERIFY2(waitUntilFramedAndFocused(idOf(box)), qPrintable(managedState(idOf(box))));
        const QPoint boardPlace = clientPlace(idOf(board)), boxPlace = clientPlace(idOf(box));
        const xcb_window_t boardFrame = parentOf(idOf(board)), boxFrame = parentOf(idOf(box));
        if (stopped) {
            before.reset();
            QTest::qWait(300);
        }

        Manager after(next);
        QVERIFY(after.ready());
        QCOMPARE(managerName(), nextName);
        // Framed by the new manager: a title bar, a place unchanged, the type and the actions it
        // gives the windows of their kind.
        for (xcb_window_t window : {idOf(board), idOf(box)}) {
            const bool isBoard = window == idOf(board);
            const char* name = isBoard ? "board" : "about box";
            const xcb_window_t oldFrame = isBoard ? boardFrame : boxFrame;
            const bool framed = QTest::qWaitFor(
                [window, oldFrame] {
                    const xcb_window_t frame = parentOf(window);
                    return frame != oldFrame && frame != root() && viewable(window) &&
                           !outerFrame(window).isEmpty() &&
                           !items(window, "_NET_WM_ALLOWED_ACTIONS").empty();
                },
                10000);
            QVERIFY2(framed,
                     qPrintable(QString::fromLatin1(name) + u' ' + describe(window, oldFrame)));
            // A moment for the program to answer the new manager.
            QTest::qWait(300);
            // The frame the new manager drew, where the one before was gone.
            const auto extents = frameExtents(window);
            QVERIFY2(extents.size() == 4 && extents[2] >= 15, name);
            const QPoint place = clientPlace(window), wanted = isBoard ? boardPlace : boxPlace;
            qInfo("%s: client area at %d,%d, before %d,%d; frame top %u; allows %s", name,
                  place.x(), place.y(), wanted.x(), wanted.y(), extents[2],
                  atomNames(window, "_NET_WM_ALLOWED_ACTIONS").join(' ').constData());
            // The program restates the place until the new manager holds the window there.
            QTRY_VERIFY2_WITH_TIMEOUT((clientPlace(window) - wanted).manhattanLength() <= 2, name,
                                      5000);
            const QByteArrayList actions = atomNames(window, "_NET_WM_ALLOWED_ACTIONS");
            QVERIFY2(actions.contains("_NET_WM_ACTION_MOVE"), name);
            QVERIFY2(!actions.contains("_NET_WM_ACTION_MAXIMIZE_VERT"), name);
            QVERIFY2(!actions.contains("_NET_WM_ACTION_RESIZE"), name);
            if (isBoard) {
                QCOMPARE(atomNames(window, "_NET_WM_WINDOW_TYPE"),
                         QByteArrayList{"_NET_WM_WINDOW_TYPE_NORMAL"});
                QVERIFY(!atomNames(window, "_NET_WM_STATE").contains("_NET_WM_STATE_SKIP_TASKBAR"));
            } else {
                QVERIFY2(!actions.contains("_NET_WM_ACTION_MINIMIZE"), name);
                QVERIFY2(actions.contains("_NET_WM_ACTION_CLOSE"), name);
            }
        }
        // The game goes on: the about box closes by its button, the board stays.
        QTest::mouseClick(
            &static_cast<About&>(box).controls().get<platform::CommandButton>("Command1"),
            Qt::LeftButton);
        QTRY_VERIFY(!viewable(idOf(box)));
        QVERIFY(viewable(idOf(board)));
    }

    // A manager that exits with none to follow (a desktop restarting its manager, or one that
    // crashed), stopped as a desktop stops it or killed: every window shown stays where it
    // stood, its client area unmoved, shown, and the game goes on.
    // During a settlement no event is handled: the program hears of the manager's end only
    // after it, and puts the windows back then.
    void windowsStayWhenTheManagerGoes_data()
    {
        QTest::addColumn<QString>("manager");
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("duringSettlement");
        for (const char* manager :
             {"openbox", "xfwm4", "metacity", "i3", "kwin", "mutter", "gnome-shell"})
            for (const auto& [signal, name] : {std::pair{SIGTERM, "SIGTERM"}, {SIGKILL, "SIGKILL"}})
                for (const bool during : {false, true})
                    QTest::addRow("%s, %s, %s", manager, name,
                                  during ? "during a settlement" : "between turns")
                        << manager << signal << during;
    }
    void windowsStayWhenTheManagerGoes()
    {
        QFETCH(QString, manager);
        QFETCH(int, signal);
        QFETCH(bool, duringSettlement);
        Manager running(manager);
        QVERIFY(running.ready());
        Program program;
        platform::Form& box = look::openWindow(program, QStringLiteral("About"));
        MainForm& board = *program.mainForm;
        QVERIFY2(waitUntilFramedAndFocused(idOf(box)), qPrintable(managedState(idOf(box))));
        QTest::qWait(300); // a form placed by a guessed frame moves once, a moment after its show
        const QPoint boardPlace = clientPlace(idOf(board)), boxPlace = clientPlace(idOf(box));
        const pid_t pid = running.pid();
        QVERIFY(pid > 0);
        const QList<pid_t> helpers = running.helpers();
        // Between turns the program handles events as the manager goes; a settlement handles
        // none, and the manager is gone, its windows back on the root, before it ends.
        const auto waitFor = [duringSettlement](const std::function<bool()>& done) {
            if (!duringSettlement)
                return QTest::qWaitFor(done, 10000);
            QDeadlineTimer bound(support::hangBoundMs(10000));
            while (!done() && !bound.hasExpired())
                QThread::msleep(10);
            return done();
        };
        bool went = false;
        const auto stopManager = [&] {
            went = ::kill(pid, signal) == 0 && waitFor([] { return managerName().isEmpty(); });
            // A manager that goes takes its helpers with it, after it: mutter 48's frames client,
            // left running by a killed mutter, would hold the windows in its frames.
            for (pid_t helper : helpers)
                ::kill(helper, signal);
            if (duringSettlement)
                went = went && waitFor([&] {
                    return parentOf(idOf(board)) == root() && parentOf(idOf(box)) == root();
                });
        };
        if (duringSettlement)
            playTurn(board, stopManager);
        else
            stopManager();
        QVERIFY2(went, "the manager did not go");

        for (xcb_window_t window : {idOf(board), idOf(box)}) {
            const bool isBoard = window == idOf(board);
            const char* name = isBoard ? "board" : "about box";
            const QPoint wanted = isBoard ? boardPlace : boxPlace;
            QVERIFY2(QTest::qWaitFor([window] { return parentOf(window) == root(); }, 10000),
                     qPrintable(QString::fromLatin1(name) + u' ' + describe(window, 0)));
            QTRY_VERIFY2_WITH_TIMEOUT(clientPlace(window) == wanted,
                                      qPrintable(QStringLiteral("%1 at %2,%3, not %4,%5")
                                                     .arg(QString::fromLatin1(name))
                                                     .arg(clientPlace(window).x())
                                                     .arg(clientPlace(window).y())
                                                     .arg(wanted.x())
                                                     .arg(wanted.y())),
                                      5000);
        }
        // Where they stay, with nothing left to move them, and still shown.
        QTest::qWait(500);
        QCOMPARE(clientPlace(idOf(board)), boardPlace);
        QCOMPARE(clientPlace(idOf(box)), boxPlace);
        QVERIFY(viewable(idOf(board)));
        QVERIFY(viewable(idOf(box)));
        // The game goes on: the about box closes by its button, the board stays.
        QTest::mouseClick(
            &static_cast<About&>(box).controls().get<platform::CommandButton>("Command1"),
            Qt::LeftButton);
        QTRY_VERIFY(!viewable(idOf(box)));
        QVERIFY(viewable(idOf(board)));
        QCOMPARE(clientPlace(idOf(board)), boardPlace);
    }
    // A manager that went may leave its check window named on the root; the X server can give
    // the next one's check window the same id, which tools/with-wm would not see as new.
    void cleanup()
    {
        if (managerName().isEmpty()) {
            xcb_delete_property(connection(), root(), atom("_NET_SUPPORTING_WM_CHECK"));
            xcb_flush(connection());
        }
    }
};

KORVELLO_TEST_MAIN(ManagerReplacedTest)
#include "test_manager_replaced.moc"
