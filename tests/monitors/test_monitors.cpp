// The windows on a desktop of RandR monitors set with xrandr on the test's own X server: centred
// on the primary monitor wherever it stands, the about box over the board on whichever monitor
// the board is, windows on monitors smaller than they are kept reachable by their title bar, and
// a monitor removed or made primary mid-game. Run with and without a window manager.

#include "app/Module.h"
#include "forms/About.h"
#include "support/BoardFixture.h"
#include "support/HangBound.h"
#include "support/TestMain.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QScreen>
#include <QtTest>

struct Monitor {
    QString name;
    QRect place;
    bool primary = false;
};
Q_DECLARE_METATYPE(Monitor)

namespace {

bool xrandr(const QStringList& arguments, QString* out = nullptr)
{
    QProcess p;
    p.start(QStringLiteral("xrandr"), arguments);
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("xrandr %s: %s", qPrintable(arguments.join(' ')),
                 p.readAllStandardError().constData());
        return false;
    }
    if (out)
        *out = QString::fromLocal8Bit(p.readAllStandardOutput());
    return true;
}

// Replaces the X server's monitors by `monitors` (the first one on the screen's one output) and
// waits until Qt sees them.
bool setMonitors(const QList<Monitor>& monitors)
{
    QString listed;
    if (!xrandr({QStringLiteral("--listmonitors")}, &listed))
        return false;
    static const QRegularExpression entry(QStringLiteral(R"(^\s*\d+: [+*]*(\S+) )"),
                                          QRegularExpression::MultilineOption);
    for (auto it = entry.globalMatch(listed); it.hasNext();) {
        const QString name = it.next().captured(1);
        if (name != QLatin1String("screen"))
            xrandr({QStringLiteral("--delmonitor"), name});
    }
    bool first = true;
    for (const Monitor& m : monitors) {
        const QRect& r = m.place;
        const QString geometry = QStringLiteral("%1/%2x%3/%4+%5+%6")
                                     .arg(r.width())
                                     .arg(r.width() * 254 / 960)
                                     .arg(r.height())
                                     .arg(r.height() * 254 / 960)
                                     .arg(r.x())
                                     .arg(r.y());
        if (!xrandr({QStringLiteral("--setmonitor"),
                     (m.primary ? QStringLiteral("*") : QString()) + m.name, geometry,
                     first ? QStringLiteral("screen") : QStringLiteral("none")}))
            return false;
        first = false;
    }
    return QTest::qWaitFor(
        [&] {
            const QList<QScreen*> screens = QGuiApplication::screens();
            if (screens.size() != monitors.size())
                return false;
            for (const Monitor& m : monitors) {
                const auto it = std::find_if(screens.begin(), screens.end(),
                                             [&](QScreen* s) { return s->name() == m.name; });
                if (it == screens.end() || (*it)->geometry() != m.place)
                    return false;
                if (m.primary && QGuiApplication::primaryScreen() != *it)
                    return false;
            }
            return true;
        },
        5000);
}

// The place the frame of a window of outer size `outer` is centred to on `monitor`: half the
// difference, kept on the monitor's top-left where the window is larger.
QPoint centred(const QRect& monitor, const QSize& outer)
{
    const auto axis = [](int origin, int room, int size) {
        return origin + std::max(0.0, (room - size) / 2.0);
    };
    return QPoint(
        static_cast<int>(std::lround(axis(monitor.x(), monitor.width(), outer.width()))),
        static_cast<int>(std::lround(axis(monitor.y(), monitor.height(), outer.height()))));
}

bool near(const QPoint& a, const QPoint& b)
{
    return (a - b).manhattanLength() <= 1;
}

QString where(const QRect& r)
{
    return QStringLiteral("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

About* aboutBox()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<About*>(w); box && !box->isUnloaded() && box->isVisible())
            return box;
    return nullptr;
}

// Waits for the window manager, where one runs, to have framed and placed the window: until it
// is framed and has stood still for a moment. A loaded machine may take seconds to frame it.
void settle(QWidget& window)
{
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const bool managed = qEnvironmentVariableIsSet("KORVELLO_WM");
    const int bound = support::hangBoundMs(15000);
    if (managed)
        QVERIFY(QTest::qWaitFor([&window] { return window.frameGeometry() != window.geometry(); },
                                bound));
    QElapsedTimer waited, still;
    waited.start();
    still.start();
    for (QRect last = window.frameGeometry();
         still.elapsed() < (managed ? 300 : 50) && waited.elapsed() < bound;) {
        QTest::qWait(10);
        if (window.frameGeometry() != last) {
            last = window.frameGeometry();
            still.restart();
        }
    }
}

const QRect Left1280(0, 0, 1280, 1024), Right1280(1280, 0, 1280, 1024);

} // namespace

class MonitorsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { PlayerName = {QStringLiteral("Ann"), QStringLiteral("Bob")}; }

    void centresOnThePrimaryMonitor_data()
    {
        QTest::addColumn<QList<Monitor>>("monitors");
        QTest::addColumn<QString>("primary");
        QTest::newRow("primary on the left")
            << QList<Monitor>{{"L", Left1280, true}, {"R", Right1280}} << "L";
        QTest::newRow("primary on the right")
            << QList<Monitor>{{"L", Left1280}, {"R", Right1280, true}} << "R";
        QTest::newRow("primary below and right")
            << QList<Monitor>{{"A", QRect(0, 0, 1024, 768)},
                              {"B", QRect(1024, 256, 1280, 768), true}}
            << "B";
        // No monitor marked: the one Qt reports as primary.
        QTest::newRow("none marked")
            << QList<Monitor>{{"L", Left1280}, {"R", Right1280}} << QString();
    }
    void centresOnThePrimaryMonitor()
    {
        QFETCH(QList<Monitor>, monitors);
        QFETCH(QString, primary);
        QVERIFY(setMonitors(monitors));
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!primary.isEmpty())
            QCOMPARE(screen->name(), primary);
        const QRect monitor = screen->geometry();

        BoardFixture f;
        settle(f.form);
        const QRect board = f.form.frameGeometry();
        QVERIFY2(near(board.topLeft(), centred(monitor, board.size())), qPrintable(where(board)));
        QCOMPARE(f.form.Left(), (board.x() - monitor.x()) * 15.0);

        QTest::mouseClick(&f.form.controls().get<platform::CommandButton>("Command1"),
                          Qt::LeftButton);
        About* box = aboutBox();
        QVERIFY(box);
        settle(*box);
        const QRect a = box->frameGeometry();
        const QPoint over(board.x() + (board.width() - a.width()) / 2.0 + 0.5,
                          board.y() + (board.height() - a.height()) / 3.0 + 0.5);
        QVERIFY2(near(a.topLeft(), over), qPrintable(where(a) + " over " + where(board)));
        box->Hide();
    }

    // The board dragged onto the other monitor, left or right of the primary: the about box
    // opens over it there.
    void aboutBoxFollowsTheBoardToAnyMonitor_data()
    {
        QTest::addColumn<QList<Monitor>>("monitors");
        QTest::addColumn<QRect>("other");
        QTest::newRow("primary left")
            << QList<Monitor>{{"L", Left1280, true}, {"R", Right1280}} << Right1280;
        QTest::newRow("primary right")
            << QList<Monitor>{{"L", Left1280}, {"R", Right1280, true}} << Left1280;
    }
    void aboutBoxFollowsTheBoardToAnyMonitor()
    {
        QFETCH(QList<Monitor>, monitors);
        QFETCH(QRect, other);
        QVERIFY(setMonitors(monitors));
        BoardFixture f;
        settle(f.form);
        f.form.move(other.topLeft() + QPoint(200, 300)); // as a drag leaves it
        QTRY_VERIFY(other.contains(f.form.frameGeometry()));
        QTest::mouseClick(&f.form.controls().get<platform::CommandButton>("Command1"),
                          Qt::LeftButton);
        About* box = aboutBox();
        QVERIFY(box);
        settle(*box);
        const QRect board = f.form.frameGeometry(), a = box->frameGeometry();
        QVERIFY2(other.contains(a), qPrintable(where(a)));
        const QPoint over(board.x() + (board.width() - a.width()) / 2.0 + 0.5,
                          board.y() + (board.height() - a.height()) / 3.0 + 0.5);
        QVERIFY2(near(a.topLeft(), over), qPrintable(where(a) + " over " + where(board)));
        box->Hide();
    }

    // Monitors smaller than the board: centred along an axis where it fits, its frame's top-left on
    // the monitor's where it does not, so that the title bar stays on the screen.
    void smallMonitorsKeepTheTitleBarReachable_data()
    {
        QTest::addColumn<QRect>("monitor");
        QTest::newRow("640 x 400") << QRect(0, 0, 640, 400);
        QTest::newRow("640 x 480") << QRect(0, 0, 640, 480);
        QTest::newRow("800 x 600") << QRect(0, 0, 800, 600);
        QTest::newRow("640 x 400 right of another") << QRect(1280, 0, 640, 400);
    }
    void smallMonitorsKeepTheTitleBarReachable()
    {
        QFETCH(QRect, monitor);
        // A name of its own for each size: Qt matches a monitor set again by its name.
        QList<Monitor> monitors{
            {QStringLiteral("S%1x%2").arg(monitor.width()).arg(monitor.height()), monitor, true}};
        if (monitor.x() > 0)
            monitors.prepend({"L", Left1280});
        QVERIFY(setMonitors(monitors));
        BoardFixture f;
        settle(f.form);
        const QRect board = f.form.frameGeometry();
        QVERIFY2(near(board.topLeft(), centred(monitor, board.size())), qPrintable(where(board)));
        QVERIFY2(monitor.contains(board.topLeft()), qPrintable(where(board)));
        // The title bar itself: the frame's top rows above the client area lie on the monitor.
        QVERIFY(f.form.geometry().top() >= monitor.top());
    }

    // The primary monitor as it stands; alone on X screens of 640 x
    // 400, 640 x 480 and 800 x 600, the whole screen: the board centred where it fits, its frame's
    // top-left on the screen's where it does not.
    void wholeScreen()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        BoardFixture f;
        settle(f.form);
        const QRect board = f.form.frameGeometry();
        QVERIFY2(near(board.topLeft(), centred(screen, board.size())),
                 qPrintable(where(board) + " on " + where(screen)));
        QVERIFY(board.left() >= 0 && board.top() >= 0);
        qInfo("board's frame at %s on %s", qPrintable(where(board)), qPrintable(where(screen)));
    }

    // A monitor removed under the board: it comes back onto the primary monitor, with its game
    // as it was; a monitor made primary or added moves nothing.
    void monitorChangesMidGame()
    {
        QVERIFY(setMonitors({{"L", Left1280, true}, {"R", Right1280}}));
        BoardFixture f;
        settle(f.form);
        f.turn(1, 1); // a double: the board's captions move
        const QString status = f.caption("Status"), score = f.caption("Score", 0);
        const QString trial = f.caption("Trial", 0);

        f.form.move(Right1280.topLeft() + QPoint(300, 200));
        QTRY_VERIFY(Right1280.contains(f.form.frameGeometry()));
        const QRect onRight = f.form.frameGeometry();

        // Made primary, then another monitor added: the program moves nothing (a manager may
        // keep its own rules for windows on a changed monitor).
        const bool managed = qEnvironmentVariableIsSet("KORVELLO_WM");
        // A second for a move that should not come, on a loaded machine too.
        QVERIFY(setMonitors({{"L", Left1280}, {"R", Right1280, true}}));
        QTest::qWait(1000);
        if (!managed)
            QCOMPARE(f.form.frameGeometry(), onRight);
        QVERIFY(setMonitors(
            {{"L", Left1280}, {"R", Right1280, true}, {"T", QRect(2560, 0, 800, 600)}}));
        QTest::qWait(1000);
        if (!managed)
            QCOMPARE(f.form.frameGeometry(), onRight);
        QVERIFY(Right1280.intersects(f.form.frameGeometry()));

        // The board's monitor removed: it comes back, centred on the primary one (a manager
        // may have brought it back by a rule of its own first).
        QVERIFY(setMonitors({{"L", Left1280, true}}));
        QTRY_VERIFY2(Left1280.intersects(f.form.frameGeometry()),
                     qPrintable(where(f.form.frameGeometry())));
        if (!managed)
            QTRY_VERIFY(near(f.form.frameGeometry().topLeft(),
                             centred(Left1280, f.form.frameGeometry().size())));
        QVERIFY(f.form.isVisible());
        QCOMPARE(f.caption("Status"), status);
        QCOMPARE(f.caption("Score", 0), score);
        QCOMPARE(f.caption("Trial", 0), trial);
        // And the game goes on.
        f.turn(2, 3);
        QCOMPARE(f.caption("Trial", 3).trimmed(), QStringLiteral("1"));
    }
};

KORVELLO_TEST_MAIN(MonitorsTest)
#include "test_monitors.moc"
