/*
 * Reduces each text area of two pictures to a few measurements and compares those, while all
 * pixels outside the areas must be equal. The pixel pass in differences() builds one region from
 * the areas to know what to skip, then textIn() measures each area in both pictures and
 * compareTexts() turns the deviations into readable lines. Nothing is kept between calls, and an
 * empty list of faults means a match. readAreas() supplies the rectangles from a text file.
 */
#include "PictureMatch.h"

#include <algorithm>
#include <cstdlib>
#include <QFile>
#include <QHash>
#include <QRegion>
#include <QTextStream>

namespace picture {

namespace {

// Margins for the text areas, wide enough for another release's glyph shapes, hinting and
// advances, narrow enough that a missing, moved, recoloured or much longer text shows.
constexpr int BackgroundTolerance = 8; // per colour channel
// Wider than the background's margin because the ink colour is a mean that takes in the blended
// pixels at glyph edges, while the background is one exact colour of the area.
constexpr int InkColourTolerance = 48; // per colour channel
constexpr int InkEdgeMargin = 3;       // pixels, and a twentieth of the ink's width or height
// With 100 pixels expected, 77 to 130 pass.
constexpr double InkAmountRatio = 1.3; // either way
constexpr int NoInkContrast = 24;      // an area whose pixels all stay this close has no text

// The largest difference in any one channel, 0 to 255, with alpha ignored: FFFF00 against FFFFFE
// gives 254, though red and green are equal.
int contrast(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

QString where(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The mask drops alpha, which would otherwise add two digits; padding keeps blue at #0000ff rather
// than #ff.
QString colour(QRgb c)
{
    return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

// Faults add up, so one area can report background, colour, place and amount together; only a lack
// of ink on either side ends the comparison early.
QStringList compareTexts(const Text& expected, const Text& actual, const QRect& area)
{
    QStringList faults;
    const QString in = QStringLiteral("text area %1: ").arg(where(area));
    if (contrast(expected.background, actual.background) > BackgroundTolerance)
        faults << in + QStringLiteral("background %1, expected %2")
                           .arg(colour(actual.background), colour(expected.background));
    // True when exactly one of the two has ink. Its box and colour then have no counterpart to be
    // measured against.
    if ((expected.inkPixels == 0) != (actual.inkPixels == 0)) {
        faults << in + (actual.inkPixels ? QStringLiteral("text where none was expected")
                                         : QStringLiteral("no text"));
        return faults;
    }
    // Both areas are blank, which is a match; leaving here also keeps the ratio below from
    // dividing by zero.
    if (expected.inkPixels == 0)
        return faults;
    if (contrast(expected.inkColour, actual.inkColour) > InkColourTolerance)
        faults << in + QStringLiteral("text in %1, expected %2")
                           .arg(colour(actual.inkColour), colour(expected.inkColour));
    // Integer division: ink 200 pixels wide may have its left and right edges 3 + 10 = 13 pixels
    // off, ink under 20 wide only 3.
    const int dx = InkEdgeMargin + expected.ink.width() / 20;
    const int dy = InkEdgeMargin + expected.ink.height() / 20;
    const QRect e = expected.ink, a = actual.ink;
    if (std::abs(a.left() - e.left()) > dx || std::abs(a.right() - e.right()) > dx ||
        std::abs(a.top() - e.top()) > dy || std::abs(a.bottom() - e.bottom()) > dy)
        faults << in + QStringLiteral("text at %1, expected at %2").arg(where(a), where(e));
    const double ratio = static_cast<double>(actual.inkPixels) / expected.inkPixels;
    if (ratio > InkAmountRatio || ratio < 1 / InkAmountRatio)
        faults << in + QStringLiteral("%1 pixels of text, expected about %2")
                           .arg(actual.inkPixels)
                           .arg(expected.inkPixels);
    return faults;
}

} // namespace

Text textIn(const QImage& picture, const QRect& area)
{
    Text text;
    // Clipping keeps the pixel reads within the picture. An area wholly outside leaves nothing to
    // loop over, and the default Text comes back with no ink.
    const QRect inside = area & picture.rect();
    // Alpha is forced to opaque so that pixels differing only there count as one colour.
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y) | 0xFF000000];
    int most = 0;
    // On a tie the lower colour value wins, because the iteration order of a QHash is not fixed
    // and the background must not depend on it.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most || (it.value() == most && it.key() < text.background)) {
            most = it.value();
            text.background = it.key();
        }
    int strongest = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        strongest = std::max(strongest, contrast(it.key(), text.background));
    if (strongest < NoInkContrast)
        return text;
    // Rounded up, so a strongest contrast of 25 asks for 13. It is at least 12 here, which keeps
    // the background out of the ink, and the strongest pixel itself always qualifies.
    const int inkContrast = (strongest + 1) / 2;
    // At 255 a pixel, an int could overflow beyond about 8.4 million pixels.
    long long red = 0, green = 0, blue = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb p = picture.pixel(x, y);
            if (contrast(p, text.background) < inkContrast)
                continue;
            ++text.inkPixels;
            text.ink |= QRect(x, y, 1, 1);
            red += qRed(p);
            green += qGreen(p);
            blue += qBlue(p);
        }
    // At least 1, as the strongest pixel was counted, so the divisions are defined.
    const int n = text.inkPixels;
    text.inkColour =
        qRgb(static_cast<int>(red / n), static_cast<int>(green / n), static_cast<int>(blue / n));
    return text;
}

QStringList differences(const QImage& expected, const QImage& actual, const QList<QRect>& textAreas)
{
    // Nothing else is compared after this: the loops below use the expected size for both pictures
    // and would read outside a smaller one.
    if (expected.size() != actual.size())
        return {QStringLiteral("size %1x%2, expected %3x%4")
                    .arg(actual.width())
                    .arg(actual.height())
                    .arg(expected.width())
                    .arg(expected.height())};
    QStringList faults;
    QRegion text;
    for (const QRect& area : textAreas)
        text += area;
    constexpr int PixelsNamed = 5;
    int pixelsDiffering = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb e = expected.pixel(x, y) | 0xFF000000, a = actual.pixel(x, y) | 0xFF000000;
            if (e == a || text.contains(QPoint(x, y)))
                continue;
            // All differing pixels are counted but only five are named: seven give five lines and
            // then the total of 7.
            if (++pixelsDiffering <= PixelsNamed)
                faults << QStringLiteral("pixel %1,%2 is %3, expected %4")
                              .arg(x)
                              .arg(y)
                              .arg(colour(a), colour(e));
        }
    if (pixelsDiffering > PixelsNamed)
        faults << QStringLiteral("%1 pixels outside the text differ in all").arg(pixelsDiffering);
    for (const QRect& area : textAreas)
        faults << compareTexts(textIn(expected, area), textIn(actual, area), area);
    return faults;
}

// Appends to `areas` without clearing it, and the lines before a bad one stay there when it
// returns false. An empty file is read successfully and adds nothing.
bool readAreas(const QString& path, QList<QRect>& areas)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    while (!in.atEnd()) {
        // Splitting at each blank makes a doubled or trailing blank an extra empty field, so such
        // a line is refused.
        const QStringList fields = in.readLine().split(QLatin1Char(' '));
        bool ok = fields.size() == 4;
        int v[4] = {};
        for (int i = 0; ok && i < 4; ++i)
            v[i] = fields[i].toInt(&ok);
        // A negative x or y is accepted; an empty rectangle is not.
        if (!ok || v[2] <= 0 || v[3] <= 0)
            return false;
        areas.append(QRect(v[0], v[1], v[2], v[3]));
    }
    return true;
}

} // namespace picture
