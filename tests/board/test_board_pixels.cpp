// What the board draws, read back from a grab of the window: the face pictures pixel for pixel,
// the yellow highlight square and the green frame of the current player at their places.

#include "app/Module.h"
#include "support/BoardFixture.h"
#include "support/Faces.h"
#include "support/TestMain.h"

#include <QtTest>

namespace {
constexpr QRgb Yellow = 0xFFFFFF00, Green = 0xFF00FF00;
constexpr int FaceLeft[6] = {2160, 3060, 3960, 4860, 5820, 6780}; // twips, in the row's frame
constexpr int RowTop[2] = {360, 1620};                             // the rows' frames on the window
constexpr int RowLeft = 360;

int px(int twips) { return twips / 15; }

// True when the 3-pixel-wide horizontal or vertical band centred on the segment has `colour`
// everywhere, corners included.
bool bandHas(const QImage& img, QPoint a, QPoint b, QRgb colour)
{
    const int x0 = std::min(a.x(), b.x()) - 1, x1 = std::max(a.x(), b.x()) + 1;
    const int y0 = std::min(a.y(), b.y()) - 1, y1 = std::max(a.y(), b.y()) + 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (img.pixel(x, y) != colour)
                return false;
    return true;
}

// The four edges of the square from (l, t) to (r, b), in window pixels.
bool squareHas(const QImage& img, int l, int t, int r, int b, QRgb colour)
{
    return bandHas(img, {l, t}, {r, t}, colour) && bandHas(img, {l, b}, {r, b}, colour) &&
           bandHas(img, {l, t}, {l, b}, colour) && bandHas(img, {r, t}, {r, b}, colour);
}

// True when no pixel of the four 3-pixel bands of the square has `colour`.
bool squareFree(const QImage& img, int l, int t, int r, int b, QRgb colour)
{
    const QRect bands[4] = {QRect(QPoint(l - 1, t - 1), QPoint(r + 1, t + 1)),
                            QRect(QPoint(l - 1, b - 1), QPoint(r + 1, b + 1)),
                            QRect(QPoint(l - 1, t - 1), QPoint(l + 1, b + 1)),
                            QRect(QPoint(r - 1, t - 1), QPoint(r + 1, b + 1))};
    for (const QRect& band : bands)
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                if (img.pixel(x, y) == colour)
                    return false;
    return true;
}

bool anyPixel(const QImage& img, QRect area, QRgb colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixel(x, y) == colour)
                return true;
    return false;
}
} // namespace

class BoardPixelsTest : public QObject {
    Q_OBJECT

    static QImage grab(BoardFixture& f) { return f.form.grab().toImage().convertToFormat(QImage::Format_RGB32); }

private slots:
    void clientAreaIsTheDesignedSize()
    {
        BoardFixture f;
        QCOMPARE(grab(f).size(), QSize(680, 424));
    }

    // Each box shows its face unscaled from the inside of its 1-pixel frame: 31 x 31 pixels.
    void facePicturesMatchThePipTables()
    {
        BoardFixture f;
        const QImage img = grab(f);
        for (int d = 0; d < 2; ++d)
            for (int v = 0; v < 6; ++v) {
                const QImage expected = faces::image(v);
                const int left = px(RowLeft + FaceLeft[v]) + 1, top = px(RowTop[d] + 360) + 1;
                for (int y = 0; y < 31; ++y)
                    for (int x = 0; x < 31; ++x)
                        QVERIFY2(img.pixel(left + x, top + y) == expected.pixel(x, y),
                                 qPrintable(QStringLiteral("die %1 face %2 pixel (%3, %4)")
                                                .arg(d).arg(v + 1).arg(x).arg(y)));
            }
    }

    void highlightSquareSurroundsTheStoppedFace()
    {
        BoardFixture f;
        f.turn(4, 1);
        const QImage img = grab(f);
        for (int d = 0; d < 2; ++d) {
            const int shown = d == 0 ? 4 : 1;
            for (int v = 0; v < 6; ++v) {
                const int l = px(RowLeft + FaceLeft[v] - 60), r = px(RowLeft + FaceLeft[v] + 540);
                const int t = px(RowTop[d] + 300), b = px(RowTop[d] + 900);
                if (v == shown)
                    QVERIFY2(squareHas(img, l, t, r, b, Yellow), qPrintable(QString::number(v)));
                else
                    QVERIFY(!anyPixel(img, QRect(QPoint(l - 1, t - 1), QPoint(r + 1, b + 1)), Yellow));
            }
            // Nothing yellow leaks beyond the band: one pixel outside the square is not yellow.
            const int l = px(RowLeft + FaceLeft[shown] - 60), t = px(RowTop[d] + 300);
            QVERIFY(img.pixel(l - 2, t) != Yellow && img.pixel(l, t - 2) != Yellow);
        }
    }

    void greenFrameMarksTheCurrentPlayer()
    {
        BoardFixture f;
        const int p0[4] = {540, 3300, 3600, 6060}, p1[4] = {6480, 3360, 9540, 6060};
        const auto frame = [](const int* e) { return std::array<int, 4>{px(e[0]), px(e[1]), px(e[2]), px(e[3])}; };
        const auto a = frame(p0), b = frame(p1);

        QImage img = grab(f);
        QVERIFY(squareHas(img, a[0], a[1], a[2], a[3], Green));
        QVERIFY(squareFree(img, b[0], b[1], b[2], b[3], Green));

        f.turn(0, 3);
        img = grab(f);
        QVERIFY(squareHas(img, b[0], b[1], b[2], b[3], Green));
        QVERIFY(squareFree(img, a[0], a[1], a[2], a[3], Green));
    }

    // The design's faces resolve to the installed substitutes, not to a fallback face.
    void fontsResolveToTheSubstitutes()
    {
        BoardFixture f;
        QCOMPARE(QFontInfo(f.label("Status").font()).family(), QStringLiteral("IPAPGothic"));
        QCOMPARE(QFontInfo(f.label("Score", 0).font()).family(), QStringLiteral("IPAPGothic"));
        const auto& exitButton = f.form.controls().get<platform::CommandButton>("ExitButton");
        QCOMPARE(QFontInfo(exitButton.font()).family(), QStringLiteral("Liberation Sans"));
    }

    void windowIconIsTheOutlinedPip()
    {
        BoardFixture f;
        const QImage icon = f.form.windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(icon, faces::image(6));
    }
};

KORVELLO_TEST_MAIN(BoardPixelsTest)
#include "test_board_pixels.moc"
