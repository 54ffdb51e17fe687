// Where a window stands, and how often it moves, under window managers that answer for its frame
// and frame it in every way seen on Linux desktops, played by a scripted manager: the window is
// centred by its outer frame as the board is, then a second window of the same kind follows;
// and a manager that goes or is replaced leaves the window where it stood.

#include "platform/window/WindowPlacement.h"
#include "placement/ScriptedManager.h"

#include <QtTest>

using namespace placement;
using platform::FrameKind;
using platform::FrameMemory;
using platform::WindowPlacement;

Q_DECLARE_METATYPE(placement::Behaviour)

namespace {

const QSize Screen(1280, 1024);
const QSize Client(680, 424);
const QMargins Drawn(5, 29, 5, 5);
constexpr ManagerId Manager = 7;

// Short bounds: a row lasts a fraction of a second.
WindowPlacement::Bounds quickBounds()
{
    using std::chrono::milliseconds;
    return {milliseconds(50), milliseconds(400), milliseconds(400), milliseconds(50),
            milliseconds(5)};
}

// A window of the kind with its placement, centred on the screen by its frame as the program
// knows it before the show, as the board's load centres it.
struct Window {
    ScriptedManager manager;
    WindowPlacement placement;

    Window(ManagerId id, const Behaviour& behaviour)
        : manager(id, behaviour, Client),
          placement(manager, FrameKind::WithoutCloseBox, FrameMemory::program(), quickBounds())
    {
        manager.heard = [this](QPoint at) { placement.heardAt(at); };
        placement.learnFrameBeforeShow();
        const QMargins frame = placement.frame().margins;
        placement.placeOuterLeft((Screen.width() - Client.width() - frame.left() - frame.right()) / 2);
        placement.placeOuterTop((Screen.height() - Client.height() - frame.top() - frame.bottom()) / 2);
    }

    // Shown, and framed by the manager as it frames windows; each change the manager makes is
    // noticed once the toolkit has taken it, as the window system's notices come.
    void show(const Behaviour& behaviour)
    {
        placement.beforeShow();
        manager.show();
        placement.afterShow();
        placement.noticed();
        if (behaviour.statesLate) {
            QTest::qWait(20);
            manager.stateLateFrame();
            placement.noticed();
        }
    }

    QRect outerOnScreen() const
    {
        return QRect(manager.clientPlace(), Client).marginsAdded(manager.drawn());
    }
};

bool centred(const QRect& outer)
{
    return std::abs(outer.x() - (Screen.width() - outer.width()) / 2.0) <= 1 &&
           std::abs(outer.y() - (Screen.height() - outer.height()) / 2.0) <= 1;
}

QString describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT
private slots:
    // Each case starts as the program does, knowing no manager's frames yet.
    void init() { FrameMemory::program().forget(); }

    // The first window of its kind may move once, when the frame drawn differs from the one it
    // was placed by; the next one of the kind is placed by what the first learnt and never moves.
    void centredByTheFrameDrawn_data()
    {
        QTest::addColumn<Behaviour>("behaviour");
        QTest::addColumn<int>("firstMoves");
        QTest::addColumn<bool>("byFrameDrawn"); // else centred by its client area, as placed
        QTest::newRow("answers before the show, states the frame once framed")
            << Behaviour{.answer = Drawn, .drawn = Drawn} << 0 << true;
        QTest::newRow("cannot tell before the show, states the frame once framed")
            << Behaviour{.answer = {}, .drawn = Drawn} << 1 << true;
        QTest::newRow("answers no frame, states the frame drawn a moment after framing")
            << Behaviour{.answer = QMargins(), .drawn = Drawn, .statesLate = true} << 1 << true;
        QTest::newRow("answers wrong, its frames client draws late, reports the old place once")
            << Behaviour{.answer = QMargins(), .drawn = Drawn, .statesLate = true,
                         .reportsLate = true}
            << 1 << true;
        QTest::newRow("says it states frames, and never does")
            << Behaviour{.answer = {}, .drawn = Drawn, .neverStates = true} << 0 << false;
        QTest::newRow("states none, frames the window, keeps the place asked")
            << Behaviour{.answer = {}, .drawn = Drawn, .states = false} << 1 << true;
        QTest::newRow("states none, frames the window, maps its frame corner where asked")
            << Behaviour{.answer = {}, .drawn = Drawn, .states = false, .mapsByCorner = true} << 1 << true;
    }
    void centredByTheFrameDrawn()
    {
        QFETCH(Behaviour, behaviour);
        QFETCH(int, firstMoves);
        QFETCH(bool, byFrameDrawn);
        for (const int round : {1, 2}) {
            Window window(Manager, behaviour);
            window.show(behaviour);
            // Past the watch's bound: nothing moves any more.
            QTest::qWait(500);
            const QRect outer = window.outerOnScreen();
            const QRect placed = QRect(window.manager.clientPlace(), Client);
            const QString where = QStringLiteral("window %1 at %2, moved %3 times")
                                      .arg(round)
                                      .arg(describe(byFrameDrawn ? outer : placed))
                                      .arg(window.manager.moves);
            QVERIFY2(centred(byFrameDrawn ? outer : placed), qPrintable(where));
            QVERIFY2(window.manager.moves == (round == 1 ? firstMoves : 0), qPrintable(where));
            // The program reads the place and the frame the screen shows.
            QCOMPARE(window.placement.clientPlace(), window.manager.clientPlace());
            if (byFrameDrawn)
                QCOMPARE(window.placement.frame().margins, Drawn);
        }
    }

    // A window hidden, placed anew (the about box over a board that was dragged) and shown
    // again stands where it was placed the second time. The manager hands the hidden window
    // back to the root, which the program hears as a manager that may have gone.
    void placedAnewWhileHidden_data()
    {
        QTest::addColumn<Behaviour>("behaviour");
        QTest::newRow("keeps the place asked")
            << Behaviour{.answer = Drawn, .drawn = Drawn};
        QTest::newRow("maps its frame corner where asked")
            << Behaviour{.answer = {}, .drawn = Drawn, .states = false, .mapsByCorner = true};
        QTest::newRow("states no frame once it let go, until it has framed the window again")
            << Behaviour{.answer = Drawn, .drawn = Drawn, .statesLate = true, .unstatesAsNone = true};
    }
    void placedAnewWhileHidden()
    {
        QFETCH(Behaviour, behaviour);
        Window window(Manager, behaviour);
        window.show(behaviour);
        window.manager.hide();
        window.placement.managerChanged();
        const QPoint elsewhere(100, 200);
        window.placement.placeOuterLeft(elsewhere.x());
        window.placement.placeOuterTop(elsewhere.y());
        window.show(behaviour);
        QTest::qWait(500);
        QCOMPARE(window.outerOnScreen().topLeft(), elsewhere);
        QCOMPARE(window.placement.clientPlace(), window.manager.clientPlace());
    }

    // With no manager a shown window has nothing to wait for: no question is asked of the
    // window system once it is shown, and it stands where it was placed.
    void noManagerNoWatch()
    {
        Window window(0, Behaviour{});
        window.show(Behaviour{});
        const int asked = window.manager.questions;
        QTest::qWait(500);
        QCOMPARE(window.manager.questions, asked);
        QCOMPARE(window.manager.moves, 0);
        QVERIFY(centred(QRect(window.manager.clientPlace(), Client)));
        QVERIFY(window.placement.frame().margins.isNull());
    }

    // A manager that goes, or one that takes over, leaves the client area where it stood; the
    // place is restated until it stands there, however late the program hears of the change.
    void keptWhereItStood_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("the manager goes") << "goes";
        QTest::newRow("the manager goes while no event is handled") << "goes unheard";
        QTest::newRow("the manager goes, its frames outlasting it") << "frames outlast";
        QTest::newRow("another manager takes over") << "replaced";
        QTest::newRow("another takes over, reading the window's hints as it takes it on")
            << "replaced, hints read";
    }
    void keptWhereItStood()
    {
        QFETCH(QString, change);
        const Behaviour behaviour{.answer = Drawn, .drawn = Drawn};
        Window window(Manager, behaviour);
        window.show(behaviour);
        const QPoint stood = window.manager.clientPlace();
        QVERIFY(centred(window.outerOnScreen()));
        if (change == QLatin1String("goes")) {
            window.manager.managerGoes();
            window.placement.noticed();
            window.placement.managerChanged();
        } else if (change == QLatin1String("goes unheard")) {
            // The notices come after the settlement, all at once, the manager long gone.
            window.manager.managerGoes();
            window.placement.managerChanged();
            window.placement.noticed();
        } else if (change == QLatin1String("frames outlast")) {
            window.manager.managerGoes(true);
            window.placement.managerChanged();
            window.placement.noticed();
            QCOMPARE(window.manager.moves, 0); // still framed, where it stood
            window.manager.frameGoes();
            window.placement.managerChanged();
            window.placement.noticed();
        } else if (change == QLatin1String("replaced")) {
            window.manager.managerGoes();
            window.manager.managerComes(Manager + 1, Behaviour{.answer = {}, .drawn = QMargins(1, 20, 1, 1)});
            window.placement.managerChanged();
            window.placement.noticed();
        } else {
            // The window is mapped anew for it, once it holds the window: taken off the screen
            // before, it would stay minimised.
            window.manager.managerGoes();
            window.manager.managerComes(Manager + 1,
                                        Behaviour{.answer = {}, .drawn = QMargins(1, 20, 1, 1),
                                                  .readsHintsOnTakingOn = true},
                                        false);
            window.placement.managerChanged();
            window.placement.noticed();
            window.manager.frameTakenOver();
            window.placement.noticed();
            window.placement.noticed();
            QVERIFY(!window.manager.isMinimised());
            QVERIFY(window.manager.isShown());
        }
        QTRY_COMPARE_WITH_TIMEOUT(window.manager.clientPlace(), stood, 1000);
        QTest::qWait(500);
        QCOMPARE(window.manager.clientPlace(), stood);
        QCOMPARE(window.placement.clientPlace(), stood);
        QCOMPARE(window.manager.moves, 1);
    }
};

QTEST_GUILESS_MAIN(WindowPlacementTest)
#include "test_window_placement.moc"
