/*
 * Paints a picture straight from its table at the wanted scale instead of stretching a finished
 * image. A name is first matched to a table entry; that entry is then drawn as a white square, its
 * outline if it has one, and one pixel pattern stamped at each pip's corner. The window icon takes
 * the same path once for each of several scales. No state is kept between calls, so each call
 * draws afresh.
 */
#include "platform/controls/Pictures.h"

#include <algorithm>
#include <cmath>
#include <QIcon>
#include <QPixmap>
#include <vector>

namespace platform {
namespace {

int nearest(double v)
{
    return static_cast<int>(std::lround(v));
}

// Device pixels covered by the pip at `scale`: those that the scaled table covers at least half.
// Computed once for the pip's own box, so that it does not depend on where the pip stands.
QImage pipPattern(const pictures::PipShape& pip, double scale)
{
    const int height = static_cast<int>(pip.rows.size());
    const int w = std::max(1, nearest(pip.width * scale)), h = std::max(1, nearest(height * scale));
    // The scales in force here follow from the rounded size, so that the table fills the mask
    // exactly: 13 columns at 1.25 make 16.25, so w is 16 and sx is 16/13, not 1.25.
    const double sx = static_cast<double>(w) / pip.width, sy = static_cast<double>(h) / height;
    QImage mask(w, h, QImage::Format_Mono);
    mask.fill(0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double x0 = x / sx, x1 = (x + 1) / sx, y0 = y / sy, y1 = (y + 1) / sy;
            double covered = 0;
            // Visits the table rows this pixel touches; the cap at height keeps a y1 that comes
            // out a trifle too large from indexing past the last row.
            for (int row = static_cast<int>(y0); row < std::min<double>(y1, height); ++row) {
                const double dy = std::min<double>(y1, row + 1) - std::max<double>(y0, row);
                const pictures::Span span = pip.rows[static_cast<std::size_t>(row)];
                // A span's last column is included, so its right edge is last + 1. A negative
                // overlap means the pixel lies beside the span.
                const double dx =
                    std::min<double>(x1, span.last + 1) - std::max<double>(x0, span.first);
                if (dx > 0 && dy > 0)
                    covered += dx * dy;
            }
            // Against a small margin: a pixel on the pip's axis of symmetry is covered half.
            if (covered * sx * sy >= 0.5 - 1e-9)
                mask.setPixel(x, y, 1);
        }
    return mask;
}

} // namespace

const pictures::Picture* pictureNamed(QStringView name)
{
    const qsizetype slash = name.lastIndexOf(u'/');
    QStringView base = slash < 0 ? name : name.mid(slash + 1);
    if (base.endsWith(u".xpm"))
        base.chop(4);
    for (const pictures::Picture& picture : pictures::All)
        if (base == QLatin1String(picture.name.data(), static_cast<qsizetype>(picture.name.size())))
            return &picture;
    return nullptr;
}

QImage drawPicture(const pictures::Picture& picture, double scale)
{
    const int size = nearest(pictures::Size * scale);
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(pictures::White);
    const auto fill = [&](int left, int top, int width, int height, QRgb colour) {
        for (int y = std::max(0, top); y < std::min(size, top + height); ++y)
            for (int x = std::max(0, left); x < std::min(size, left + width); ++x)
                image.setPixel(x, y, colour);
    };
    if (picture.outline) {
        // One pixel of outline is one whole number of device pixels thick all round.
        const int thick = std::max(1, nearest(scale));
        // A side one pixel thick is held inside the image: at 1.5 the right side starts at 46.5,
        // rounded to 47, but with thick 2 and size 48 it is moved to 46. A longer side rounds both
        // its ends, not its length.
        const auto along = [&](int from, int length, int* start, int* extent) {
            if (length == 1) {
                *start = std::min(nearest(from * scale), size - thick);
                *extent = thick;
            } else {
                *start = nearest(from * scale);
                *extent = nearest((from + length) * scale) - *start;
            }
        };
        for (const pictures::Rect& r : pictures::Outline) {
            int x, w, y, h;
            along(r.left, r.width, &x, &w);
            along(r.top, r.height, &y, &h);
            fill(x, y, w, h, pictures::Black);
        }
    }
    const QImage pip = pipPattern(*picture.pip, scale);
    for (const pictures::Corner& corner : picture.pips) {
        const int left = nearest(corner.left * scale), top = nearest(corner.top * scale);
        for (int y = 0; y < pip.height(); ++y)
            for (int x = 0; x < pip.width(); ++x)
                if (pip.pixelIndex(x, y) && left + x < size && top + y < size)
                    image.setPixel(left + x, top + y, picture.colour);
    }
    return image;
}

QIcon windowIcon()
{
    // Used without a null check, so the table must keep an entry of this name.
    const pictures::Picture& icon = *pictureNamed(u"icon");
    QIcon result;
    for (double scale : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0})
        result.addPixmap(QPixmap::fromImage(drawPicture(icon, scale)));
    return result;
}

} // namespace platform
