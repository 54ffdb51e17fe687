// Where each window stands under the manager: centred by its outer frame, the about box over
// the board.

#include "wm/WindowManagerTest.h"

#include "look/OpenWindow.h"
#include "wm/Manager.h"

#include <QElapsedTimer>
#include <QScreen>
#include <QtTest>

using namespace wm;
using namespace xclient;

// The about box has a rule of its own: aboutBoxStandsOverTheBoard. A manager that tells no
// frame before the first show (KWin) may have a form move once, a moment after it is mapped;
// a form of a kind the manager framed before (the rules window, after the names window) is
// placed by that frame and never moves.
void WindowManagerTest::outerFrameCentred_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("mayMove");
    QTest::newRow("StartUp") << "StartUp" << true;
    QTest::newRow("Orientation") << "Orientation" << false;
    QTest::newRow("MainForm") << "MainForm" << true;
}

void WindowManagerTest::outerFrameCentred()
{
    QFETCH(QString, window);
    QFETCH(bool, mayMove);
    Program program;
    platform::Form& form = look::openWindow(program, window);
    // Where the frame stands from the moment it is drawn until it stands centred with the focus
    // (or long past when it should), and a second beyond, where a further move would show. How
    // soon it stands is not asked: a loaded machine takes its time.
    QElapsedTimer clock;
    clock.start();
    std::vector<std::pair<qint64, QPoint>> places;
    qint64 settled = -1;
    while (settled < 0 ? clock.elapsed() < 30000 : clock.elapsed() - settled < 1000) {
        // Viewable, and away from the screen's corner: KWin sets the frame, and may show the
        // window at the corner, a moment before it has placed the window.
        const QRect outer = outerFrame(idOf(form));
        const auto extents = frameExtents(idOf(form));
        const bool atCorner =
            extents.size() == 4 && outer.topLeft() == QPoint(-int(extents[0]), -int(extents[2]));
        if (!outer.isEmpty() && viewable(idOf(form)) && !atCorner)
            if (places.empty() || places.back().second != outer.topLeft())
                places.push_back({clock.elapsed(), outer.topLeft()});
        if (settled < 0 && !places.empty() && centredOnScreen(outer) && inputFocus() == idOf(form))
            settled = clock.elapsed();
        QTest::qWait(2);
    }
    QVERIFY2(waitUntilFramedAndFocused(idOf(form)), qPrintable(managedState(idOf(form))));
    const QRect outer = outerFrame(idOf(form));
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const double left = (screen.width() - outer.width()) / 2.0;
    const double top = (screen.height() - outer.height()) / 2.0;
    QString moves;
    for (auto [ms, at] : places)
        moves += QStringLiteral(" %1,%2 at %3 ms").arg(at.x()).arg(at.y()).arg(ms);
    qInfo("%s under %s: outer %d,%d %dx%d, centred %.1f,%.1f; framed at%s", qPrintable(window),
          qPrintable(manager()), outer.x(), outer.y(), outer.width(), outer.height(), left, top,
          qPrintable(moves));
    QVERIFY(outer.size() != form.size()); // the manager framed it
    QVERIFY(centredOnScreen(outer));
    QVERIFY(!places.empty());
    QVERIFY2(places.size() <= (mayMove ? 2u : 1u), "moved after it was framed");
}

// Across, centred over the board; down, a third of the height difference above the box. The
// board's frame as the manager drew it, where the player may have dragged it.
void WindowManagerTest::aboutBoxStandsOverTheBoard_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("first shown") << "first";
    QTest::newRow("shown again after OK") << "again";
    QTest::newRow("after the board was dragged") << "dragged";
}

void WindowManagerTest::aboutBoxStandsOverTheBoard()
{
    QFETCH(QString, when);
    Program program;
    platform::Form* box = &look::openWindow(program, QStringLiteral("About"));
    MainForm& boardForm = *program.mainForm;
    QVERIFY2(waitUntilFramedAndFocused(idOf(*box)), qPrintable(managedState(idOf(*box))));
    if (when != QLatin1String("first")) {
        QTest::mouseClick(&controlOf(*box, QStringLiteral("Command1")), Qt::LeftButton);
        QTRY_VERIFY(!viewable(idOf(*box)));
    }
    if (when == QLatin1String("dragged")) {
        QVERIFY(waitUntilCentred(idOf(boardForm))); // dragged from where it stands
        const QRect before = outerFrame(idOf(boardForm));
        moveBy(idOf(boardForm), -170, 95);
        QTRY_VERIFY(outerFrame(idOf(boardForm)).topLeft() != before.topLeft());
        // The program hears of the move from the manager a moment later; a player's click
        // comes later still.
        QTRY_COMPARE(boardForm.frameGeometry(), outerFrame(idOf(boardForm)));
    }
    if (when != QLatin1String("first")) {
        QTest::mouseClick(&boardForm.controls().get<platform::CommandButton>("Command1"),
                          Qt::LeftButton);
        box = look::aboutBox();
        QVERIFY2(waitUntilFramedAndFocused(idOf(*box)), qPrintable(managedState(idOf(*box))));
    }
    const QRect board = outerFrame(idOf(boardForm)), outer = outerFrame(idOf(*box));
    const double left = board.x() + (board.width() - outer.width()) / 2.0;
    const double top = board.y() + (board.height() - outer.height()) / 3.0;
    qInfo("About (%s) under %s: outer %d,%d %dx%d, over the board at %.1f,%.1f", qPrintable(when),
          qPrintable(manager()), outer.x(), outer.y(), outer.width(), outer.height(), left, top);
    QVERIFY2(
        std::abs(outer.x() - left) <= 1 && std::abs(outer.y() - top) <= 1,
        qPrintable(QStringLiteral("the program sees the board at %1, the box at %2")
                       .arg(describe(boardForm.frameGeometry()), describe(box->frameGeometry()))));
}
