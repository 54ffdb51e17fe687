// Where the statistics window stands by the board's place, the play's foot and the screen: a
// table of screens and boards, each row the place the window's outer frame gets.

#include "forms/BesideTheBoard.h"
#include "support/TestMain.h"

#include <QtTest>

Q_DECLARE_METATYPE(ScreenArea)

namespace {
// The rows are in pixels, the function takes twips.
constexpr double Px = 15;
ScreenArea inTwips(double left, double top, double width, double height)
{
    return {left * Px, top * Px, width * Px, height * Px};
}
} // namespace

class BesideTheBoardTest : public QObject {
    Q_OBJECT
private slots:
    void placeBeside_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>(
            "board"); // the board's outer top-left, 682 × 446 as openbox frames it
        QTest::addColumn<QPoint>("place");
        // The play ends 233 pixels below the board's top: its title bar and the status line's foot.
        QTest::newRow("1280x1024: no room beside, below the status line")
            << QSize(1280, 1024) << QPoint(299, 289) << QPoint(139, 522);
        QTest::newRow("3000x1440: on the right")
            << QSize(3000, 1440) << QPoint(1159, 497) << QPoint(1841, 497);
        QTest::newRow("the board dragged to the right: on its left")
            << QSize(3000, 1440) << QPoint(2300, 497) << QPoint(1298, 497);
        QTest::newRow("beside, moved up to stand on the screen")
            << QSize(3000, 1440) << QPoint(1159, 1200) << QPoint(1841, 1040);
        QTest::newRow("the board low: above it")
            << QSize(1280, 1024) << QPoint(299, 560) << QPoint(139, 160);
        QTest::newRow("no room anywhere: below the play, off the screen's foot")
            << QSize(1024, 768) << QPoint(171, 161) << QPoint(11, 394);
        QTest::newRow("wider than the screen: from its left edge")
            << QSize(800, 600) << QPoint(59, 77) << QPoint(0, 310);
    }
    void placeBeside()
    {
        QFETCH(QSize, screen);
        QFETCH(QPoint, board);
        QFETCH(QPoint, place);
        const ScreenArea boardArea = inTwips(board.x(), board.y(), 682, 446);
        const ScreenArea got = ::placeBeside(1002 * Px, 400 * Px, boardArea, (board.y() + 233) * Px,
                                             screen.width() * Px, screen.height() * Px);
        QCOMPARE(got, inTwips(place.x(), place.y(), 1002, 400));
        // Clear of the play wherever the screen leaves room for it.
        const QRectF play(board.x(), board.y(), 682, 233);
        const QRectF window(got.left / Px, got.top / Px, 1002, 400);
        QVERIFY(!play.intersects(window));
    }
};

KORVELLO_TEST_MAIN(BesideTheBoardTest)
#include "test_beside_the_board.moc"
