// The board as the X server shows it: lines, frames, labels and pictures at their
// places in twips to the pixel (15 twips a pixel, a frame's controls counted from the frame's
// top-left), the face pictures unscaled inside a 1-pixel frame. Run once as it is and once with
// QT_SCALE_FACTOR=2, where every position doubles and each picture pixel is a 2 x 2 block.

#include "app/Module.h"
#include "platform/controls/Lines.h"
#include "support/BoardFixture.h"
#include "support/Faces.h"
#include "support/TestMain.h"

#include <QScreen>
#include <QtTest>

namespace {

constexpr QRgb Yellow = 0xFFFFFF00, Green = 0xFF00FF00, Black = 0xFF000000, Silver = 0xFFC0C0C0;

// Where the board's layout puts things, in twips, on the window.
constexpr QPoint Row[2] = {{360, 360}, {360, 1620}};     // Frame1(0), Frame2
constexpr QPoint Panel[2] = {{660, 3360}, {6600, 3420}}; // Frame4, Frame5
constexpr int PanelHeight[2] = {2595, 2535};
constexpr int CountersTop[2] = {1200, 1140}; // Frame3(p) in its panel, left 180
constexpr int FaceLeft[6] = {2160, 3060, 3960, 4860, 5820, 6780}; // in the row, top 360
constexpr int CounterLeft[2] = {1020, 1080};                      // Trial in Frame3(p)

int px(int twips)
{
    if (twips % 15)
        qFatal("%d twips is no whole pixel", twips);
    return twips / 15;
}

// The board's client area as the X server holds it, in device pixels, and the scale.
struct Screen {
    QImage image;
    int scale;

    QRgb at(int x, int y) const { return image.pixel(x, y); } // device pixels
    // The device pixels of logical pixel rectangle `r`, all of colour `c`.
    bool filled(const QRect& r, QRgb c) const
    {
        for (int y = r.top() * scale; y < (r.bottom() + 1) * scale; ++y)
            for (int x = r.left() * scale; x < (r.right() + 1) * scale; ++x)
                if (at(x, y) != c)
                    return false;
        return true;
    }
    bool none(const QRect& r, QRgb c) const
    {
        for (int y = r.top() * scale; y < (r.bottom() + 1) * scale; ++y)
            for (int x = r.left() * scale; x < (r.right() + 1) * scale; ++x)
                if (at(x, y) == c)
                    return false;
        return true;
    }
};

Screen onScreen(QWidget& window)
{
    const QPoint at = window.mapToGlobal(QPoint(0, 0));
    Screen s;
    s.image = QGuiApplication::primaryScreen()
                  ->grabWindow(0, at.x(), at.y(), window.width(), window.height())
                  .toImage()
                  .convertToFormat(QImage::Format_RGB32);
    s.scale = s.image.width() / window.width();
    return s;
}

// A 3-pixel line from (x1, y1) to (x2, y2) twips, axis-parallel: the band centred on it, its ends
// reaching one pixel past the end points.
QRect band(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(px(std::min(x1, x2)) - 1, px(std::min(y1, y2)) - 1),
                 QPoint(px(std::max(x1, x2)) + 1, px(std::max(y1, y2)) + 1));
}

// The square's four bands have `colour` and the pixels just outside and inside them do not.
void checkSquare(const Screen& s, int l, int t, int r, int b, QRgb colour, const QString& what)
{
    const QRect bands[] = {band(l, t, r, t), band(l, b, r, b), band(l, t, l, b), band(r, t, r, b)};
    for (const QRect& line : bands)
        QVERIFY2(s.filled(line, colour), qPrintable(what));
    const QRect outer = QRect(QPoint(px(l) - 2, px(t) - 2), QPoint(px(r) + 2, px(b) + 2));
    const QRect inner = outer.adjusted(4, 4, -4, -4);
    for (const QRect& edge : {QRect(outer.topLeft(), QSize(outer.width(), 1)),
                              QRect(outer.left(), outer.bottom(), outer.width(), 1),
                              QRect(outer.topLeft(), QSize(1, outer.height())),
                              QRect(outer.right(), outer.top(), 1, outer.height()),
                              QRect(inner.topLeft(), QSize(inner.width(), 1)),
                              QRect(inner.topLeft(), QSize(1, inner.height()))})
        QVERIFY2(s.none(edge, colour), qPrintable(what + ": beyond its band"));
}

} // namespace

class LookBoardTest : public QObject {
    Q_OBJECT

    // The screen once the lines changed last have been handed on (the line layer paints at most
    // once a display frame) and the window has painted them.
    static Screen shown(BoardFixture& f)
    {
        platform::PaintThrottle::of(f.form).flushNow();
        f.form.repaint();
        return onScreen(f.form);
    }

private slots:
    void init() { PlayerName = {QStringLiteral("Ann"), QStringLiteral("Bob")}; }

    void theBoardScalesAsAWhole()
    {
        BoardFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        const Screen s = onScreen(f.form);
        QCOMPARE(s.scale, qRound(f.form.devicePixelRatio()));
        QCOMPARE(s.image.size(), QSize(680, 424) * s.scale);
        qInfo("scale %d", s.scale);
    }

    void greenFramesSurroundThePanels()
    {
        BoardFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        checkSquare(shown(f), 540, 3300, 3600, 6060, Green, QStringLiteral("player 1's frame"));
        f.turn(0, 3);
        const Screen s = shown(f);
        checkSquare(s, 6480, 3360, 9540, 6060, Green, QStringLiteral("player 2's frame"));
        for (const QRect& gone : {band(540, 3300, 3600, 3300), band(540, 6060, 3600, 6060),
                                  band(540, 3300, 540, 6060), band(3600, 3300, 3600, 6060)})
            QVERIFY(s.none(gone, Green));
    }

    void highlightsSurroundTheStoppedFaces_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("faces 1 and 6") << 0 << 5;
        QTest::newRow("faces 5 and 4") << 4 << 3;
    }
    void highlightsSurroundTheStoppedFaces()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        BoardFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        f.turn(first, second);
        const Screen s = shown(f);
        for (int d = 0; d < 2; ++d) {
            const int v = d == 0 ? first : second;
            const int l = Row[d].x() + FaceLeft[v] - 60, t = Row[d].y() + 300;
            checkSquare(s, l, t, l + 600, t + 600, Yellow,
                        QStringLiteral("die %1 face %2").arg(d + 1).arg(v + 1));
        }
    }

    // Each picture from the inside top-left of its box, its last column and row under the box's
    // 1-pixel sunken frame: dark above and left, light below and right.
    void picturesSitUnscaledInTheirBoxes()
    {
        BoardFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        const Screen s = onScreen(f.form);
        const QPalette palette = f.form.controls().get<QWidget>("DaisA", 0).palette();
        const QRgb dark = palette.color(QPalette::Dark).rgb(),
                   light = palette.color(QPalette::Light).rgb();
        for (int d = 0; d < 2; ++d)
            for (int v = 0; v < 6; ++v) {
                const QString what = QStringLiteral("die %1 face %2").arg(d + 1).arg(v + 1);
                const QPoint box(px(Row[d].x() + FaceLeft[v]), px(Row[d].y() + 360));
                const QImage picture = faces::image(v);
                for (int y = 0; y < 31; ++y)
                    for (int x = 0; x < 31; ++x)
                        QVERIFY2(
                            s.filled(QRect(box + QPoint(1 + x, 1 + y), QSize(1, 1)),
                                     picture.pixel(x, y)),
                            qPrintable(what + QStringLiteral(" pixel (%1, %2)").arg(x).arg(y)));
                QVERIFY2(s.filled(QRect(box, QSize(32, 1)), dark), qPrintable(what + ": top"));
                QVERIFY2(s.filled(QRect(box, QSize(1, 32)), dark), qPrintable(what + ": left"));
                QVERIFY2(s.filled(QRect(box + QPoint(1, 32), QSize(32, 1)), light),
                         qPrintable(what + ": bottom"));
                QVERIFY2(s.filled(QRect(box + QPoint(32, 1), QSize(1, 32)), light),
                         qPrintable(what + ": right"));
            }
    }

    // Labels with a ground of their own fill exactly their rectangle: the corners have it and
    // the pixels diagonally outside them do not.
    void labelsFillTheirPlaces_data()
    {
        QTest::addColumn<QRect>("place"); // twips on the window
        QTest::addColumn<QRgb>("ground");
        QTest::newRow("Status") << QRect(960, 2940, 8175, 255) << Silver;
        for (int p = 0; p < 2; ++p) {
            const QPoint panel = Panel[p];
            QTest::addRow("Score(%d)", p)
                << QRect(panel + QPoint(900, 720), QSize(1515, 375)) << Black;
            const QPoint counters = panel + QPoint(180, CountersTop[p]);
            for (int k = 0; k < 3; ++k)
                QTest::addRow("Trial(%d)", p * 3 + k)
                    << QRect(counters + QPoint(CounterLeft[p], 240 + 300 * k), QSize(1215, 255))
                    << Black;
        }
    }
    void labelsFillTheirPlaces()
    {
        QFETCH(QRect, place);
        QFETCH(QRgb, ground);
        BoardFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        const Screen s = onScreen(f.form);
        const QRect r(QPoint(px(place.left()), px(place.top())),
                      QSize(px(place.width()), px(place.height())));
        for (QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
            QVERIFY(s.filled(QRect(corner, QSize(1, 1)), ground));
        const QPoint outside[] = {r.topLeft() - QPoint(1, 1), r.topRight() + QPoint(1, -1),
                                  r.bottomLeft() + QPoint(-1, 1), r.bottomRight() + QPoint(1, 1)};
        for (QPoint p : outside)
            QVERIFY(s.none(QRect(p, QSize(1, 1)), ground));
    }

    // The etched border of every frame: the dark line on the frame's first column and the light
    // one on its last, at the frame's middle height.
    void framesStandAtTheirPlaces_data()
    {
        QTest::addColumn<QRect>("place"); // twips on the window
        QTest::addColumn<QString>("frame");
        QTest::addColumn<int>("index");
        for (int d = 0; d < 2; ++d)
            QTest::addRow("dice row %d", d + 1)
                << QRect(Row[d], QSize(9495, 1155)) << (d == 0 ? "Frame1" : "Frame2")
                << (d == 0 ? 0 : platform::NoIndex);
        for (int p = 0; p < 2; ++p) {
            QTest::addRow("panel %d", p + 1) << QRect(Panel[p], QSize(2835, PanelHeight[p]))
                                             << (p == 0 ? "Frame4" : "Frame5") << platform::NoIndex;
            QTest::addRow("counters %d", p + 1)
                << QRect(Panel[p] + QPoint(180, CountersTop[p]), QSize(2475, 1215)) << "Frame3"
                << p;
        }
    }
    void framesStandAtTheirPlaces()
    {
        QFETCH(QRect, place);
        QFETCH(QString, frame);
        QFETCH(int, index);
        BoardFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        const Screen s = onScreen(f.form);
        const QPalette palette = f.form.controls().get<QWidget>(qPrintable(frame), index).palette();
        const QRgb dark = palette.color(QPalette::Dark).rgb(),
                   light = palette.color(QPalette::Light).rgb();
        const int left = px(place.left()), right = px(place.left() + place.width()) - 1;
        const int middle = px(place.top()) + px(place.height()) / 2;
        QVERIFY(s.filled(QRect(left, middle, 1, 1), dark));
        QVERIFY(s.filled(QRect(left + 1, middle, 1, 1), light));
        QVERIFY(s.filled(QRect(right - 1, middle, 1, 1), dark));
        QVERIFY(s.filled(QRect(right, middle, 1, 1), light));
        QVERIFY(s.none(QRect(left - 1, middle, 1, 1), dark));
        QVERIFY(s.none(QRect(right + 1, middle, 1, 1), light));
    }
};

KORVELLO_TEST_MAIN(LookBoardTest)
#include "test_look_board.moc"
