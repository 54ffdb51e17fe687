#pragma once
// Compares a picture of the board with the committed one the way fonts allow: every pixel
// outside the text areas exactly, and inside each text area only what does not vary with the
// release's font rendering (the background, the colour of the text, where its ink lies and how
// much of it there is, each within a margin).

#include <QImage>
#include <QList>
#include <QRect>
#include <QStringList>

namespace picture {

// What stands out in a text area of a picture: its background (the commonest colour), and the
// ink, the pixels that differ from it by at least half the strongest contrast in the area.
struct Text {
    QRgb background = 0;
    int inkPixels = 0;
    QRect ink;          // bounding box, in the picture
    QRgb inkColour = 0; // the mean colour of the ink
};
Text textIn(const QImage& picture, const QRect& area);

// What differs between `expected` and `actual`, one line per fault (size, the first pixels that
// differ outside the text areas, each text area that does not match); empty when they match.
QStringList differences(const QImage& expected, const QImage& actual,
                        const QList<QRect>& textAreas);

// Reads lines of "x y width height"; false when the file cannot be read or a line is no area.
bool readAreas(const QString& path, QList<QRect>& areas);

} // namespace picture
