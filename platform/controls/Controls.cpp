#include "platform/controls/Controls.h"

#include "platform/controls/Pictures.h"
#include "platform/window/DevicePixels.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <QImage>
#include <QPainter>
#include <QPaintEvent>
#include <QTimer>

namespace platform {
Label::Label(QWidget* parent, bool sizesItself) : QLabel(parent), sizesItself(sizesItself)
{
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    setWordWrap(false);
    // Qt takes the larger of the margins set and the screen's safe area, which would turn the
    // negative top margin that lifts a line (keepInkInside) into none.
    setAttribute(Qt::WA_ContentsMarginsRespectsSafeArea, false);
}

void Label::setCaption(const QString& caption)
{
    const bool changed = caption != text();
    setText(caption);
    keepInkInside();
    if (changed)
        emit captionChanged();
}

namespace {
// Where the label's text has ink when drawn from `at` (logical pixels from the label's top-left)
// at its screen's scale and at the device-pixel phase it has in its window, in device pixels
// relative to the label's top-left; nothing for a text without ink. Drawn rather than measured
// from the font's logical metrics, which are rounded to logical pixels: at a fractional scale
// more than a device pixel.
// The part of a long text that can reach the label's visible width (no glyph is narrower than a
// quarter pixel but marks that sit on another); the whole of a short one. Measuring a name of a
// million letters would otherwise lay out every letter several times.
QString visiblePart(const QLabel& label)
{
    const QString& text = label.text();
    const qsizetype keep = 4 * static_cast<qsizetype>(label.width()) + 64;
    if (text.size() <= 2 * keep)
        return text;
    qsizetype from = 0;
    if (label.alignment() & Qt::AlignRight)
        from = text.size() - keep;
    else if (label.alignment() & Qt::AlignHCenter)
        from = (text.size() - keep) / 2;
    if (from > 0 && text[from].isLowSurrogate())
        ++from;
    qsizetype length = std::min(keep, text.size() - from);
    if (from + length < text.size() && text[from + length - 1].isHighSurrogate())
        --length;
    // Centred, the middle part stands about where it stands within the whole line.
    return text.mid(from, length);
}

std::optional<QRect> inkOf(const QLabel& label, QPoint at)
{
    const qreal scale = label.devicePixelRatioF();
    const int width = std::max(1, label.width()), height = std::max(1, label.height());
    QImage image((QSizeF(3 * width, 3 * height) * scale).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    const QPoint inWindow = label.mapTo(label.window(), QPoint(0, 0));
    const auto phase = [scale](int v) { return v * scale - std::floor(v * scale); };
    const QPoint origin(static_cast<int>(std::lround(width * scale)),
                        static_cast<int>(std::lround(height * scale)));
    {
        QPainter painter(&image);
        painter.setFont(label.font());
        painter.setPen(Qt::black);
        painter.translate((origin.x() + phase(inWindow.x())) / scale,
                          (origin.y() + phase(inWindow.y())) / scale);
        painter.drawText(QRect(at, QSize(width, height)),
                         static_cast<int>(label.alignment()) | Qt::TextDontClip,
                         visiblePart(label));
    }
    int left = image.width(), right = -1, top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto* end = line + image.width();
        const auto* first = std::find_if(line, end, [](QRgb c) { return c != 0xFFFFFFFF; });
        if (first == end)
            continue;
        const auto last =
            std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(first),
                         [](QRgb c) { return c != 0xFFFFFFFF; });
        left = std::min(left, static_cast<int>(first - line));
        right = std::max(right, static_cast<int>(last.base() - line) - 1);
        top = top < 0 ? y : top;
        bottom = y;
    }
    if (right < 0)
        return std::nullopt;
    return QRect(QPoint(left, top), QPoint(right, bottom)).translated(-origin);
}

int up(double v)
{
    return static_cast<int>(std::ceil(v - 1e-9));
}

// The device pixels the label covers in its window, from its own top-left.
QSize shownSize(const QLabel& label)
{
    const qreal scale = label.devicePixelRatioF();
    const QPoint at = label.mapTo(label.window(), QPoint(0, 0));
    const auto span = [scale](int from, int length) {
        return static_cast<int>(std::lround((from + length) * scale) - std::lround(from * scale));
    };
    return QSize(span(at.x(), label.width()), span(at.y(), label.height()));
}
} // namespace

namespace {
// Whether a short text's ink, placed by the font's metrics as the label lays out its line, keeps
// a pixel or more from every edge the label would move its line away from (the bottom, and the
// side it is aligned to). Metrics are off by less than a pixel at any scale, so such a text needs
// no drawing to tell that nothing of it is cut: the common case of a score or counter changing at
// every step of a count-up.
bool clearlyInside(const QLabel& label)
{
    const QString& text = label.text();
    if (text.size() > 64)
        return false;
    const QFontMetrics metrics(label.font());
    const QRect line =
        metrics.boundingRect(label.rect(), static_cast<int>(label.alignment()), text);
    const QRect ink =
        metrics.tightBoundingRect(text).translated(line.left(), line.top() + metrics.ascent());
    if (ink.bottom() > label.height() - 2)
        return false;
    if ((label.alignment() & Qt::AlignLeft) && ink.left() < 1)
        return false;
    return !(label.alignment() & Qt::AlignRight) || ink.right() <= label.width() - 2;
}
} // namespace

void Label::keepInkInside()
{
    setContentsMargins(0, 0, 0, 0);
    if (!sizesItself && clearlyInside(*this))
        return;
    const std::optional<QRect> ink = inkOf(*this, QPoint());
    if (!ink) {
        if (sizesItself)
            adjustSize();
        return;
    }
    const qreal scale = devicePixelRatioF();
    if (sizesItself) {
        // Grows where a letter reaches beyond the line or the text's start or end; below the line
        // too, where a descender falls under the font's metrics at the screen's scale.
        const double advance = QFontMetricsF(font(), this).horizontalAdvance(text()) * scale;
        const int top = std::max(0, up(-ink->top() / scale));
        setContentsMargins(std::max(0, up(-ink->left() / scale)), top,
                           std::max(0, up((ink->right() + 1 - advance) / scale)), 0);
        adjustSize();
        const int below = inkOf(*this, QPoint(0, top))->bottom() + 1 - shownSize(*this).height();
        if (below > 0) {
            QMargins margins = contentsMargins();
            margins.setBottom(up(below / scale));
            setContentsMargins(margins);
            adjustSize();
        }
        return;
    }
    // A fixed label moves a line whose ink it would cut, by whole logical pixels, as far as the
    // need and the blank room on the other side allow: tried, since how far a logical pixel moves
    // the ink depends on where the glyphs fall on the device's pixels.
    const QSize shown = shownSize(*this);
    const auto within = [](int from, int to, int size) { return from >= 0 && to < size; };
    int lift = 0;
    if (ink->bottom() >= shown.height())
        for (int l = 1; l <= up((ink->bottom() + 1 - shown.height()) / scale) + 1 && l <= height();
             ++l) {
            const std::optional<QRect> moved = inkOf(*this, QPoint(0, -l));
            if (moved->top() < 0)
                break;
            lift = l;
            if (within(moved->top(), moved->bottom(), shown.height()))
                break;
        }
    int left = 0, right = 0;
    if ((alignment() & Qt::AlignLeft) && ink->left() < 0)
        for (int m = 1; m <= up(-ink->left() / scale) + 1 && m <= width(); ++m) {
            const std::optional<QRect> moved = inkOf(*this, QPoint(m, 0));
            if (moved->right() >= shown.width())
                break;
            left = m;
            if (within(moved->left(), moved->right(), shown.width()))
                break;
        }
    if ((alignment() & Qt::AlignRight) && ink->right() >= shown.width())
        for (int m = 1; m <= up((ink->right() + 1 - shown.width()) / scale) + 1 && m <= width();
             ++m) {
            const std::optional<QRect> moved = inkOf(*this, QPoint(-m, 0));
            if (moved->left() < 0)
                break;
            right = m;
            if (within(moved->left(), moved->right(), shown.width()))
                break;
        }
    setContentsMargins(left, -lift, right, 0);
}

void Label::Refresh()
{
    PaintThrottle::of(*this).flushNow();
    repaint();
}

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent)
{
    // Outside a dialog, auto-default only means "Enter presses the button that has the focus".
    setAutoDefault(true);
    setDefault(false);
}

void CommandButton::setCaption(const QString& caption)
{
    if (caption == text())
        return;
    setText(caption);
    emit captionChanged();
}

void CommandButton::setEnabled(bool enabled)
{
    if (enabled || !hasFocus() || !isEnabled()) {
        QPushButton::setEnabled(enabled);
        return;
    }
    holdingFocus = true; // Qt would move the focus on at once
    QPushButton::setEnabled(false);
    holdingFocus = false;
    QTimer::singleShot(0, this, [this] {
        if (!isEnabled() && hasFocus())
            focusNextPrevChild(true);
    });
}

bool CommandButton::focusNextPrevChild(bool next)
{
    return holdingFocus || QPushButton::focusNextPrevChild(next);
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
}

PictureBox::PictureBox(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::setPicture(const pictures::Picture* p)
{
    picture = p;
    drawn = QImage();
    update();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    bool wholeScale = true;
    {
        QPainter painter(this);
        const DevicePixels device(painter);
        wholeScale = device.wholeScale();
        const QRect inside = device.map(contentsRect());
        if (picture) {
            const int size = static_cast<int>(std::lround(pictures::Size * device.scale()));
            if (drawn.width() != size)
                drawn = drawPicture(*picture, device.scale());
            painter.setClipRect(inside);
            painter.drawImage(inside.topLeft(), drawn);
            painter.setClipping(false);
        }
        if (!wholeScale) {
            // The sunken frame as the style draws it at a whole scale: dark above and left, light
            // below and right, each a whole number of device pixels thick.
            const QRect box = device.map(rect());
            const QColor dark = palette().color(QPalette::Dark),
                         light = palette().color(QPalette::Light);
            painter.fillRect(
                QRect(QPoint(box.left(), box.top()), QPoint(inside.right(), inside.top() - 1)),
                dark);
            painter.fillRect(
                QRect(QPoint(box.left(), box.top()), QPoint(inside.left() - 1, inside.bottom())),
                dark);
            painter.fillRect(QRect(QPoint(box.left(), inside.bottom() + 1), box.bottomRight()),
                             light);
            painter.fillRect(QRect(QPoint(inside.right() + 1, box.top()), box.bottomRight()),
                             light);
        }
    }
    if (wholeScale)
        QFrame::paintEvent(event);
}

Frame::Frame(QWidget* parent) : QFrame(parent) {}

void Frame::setCaption(const QString& text)
{
    if (!caption) {
        caption = new QLabel(this);
        caption->setTextFormat(Qt::PlainText);
        caption->setAutoFillBackground(true);
        caption->move(8, 0);
    }
    caption->setText(text);
    caption->adjustSize();
    update();
}

QString Frame::Caption() const
{
    return caption ? caption->text() : QString();
}

void Frame::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Etched border: a dark line with a light one inside it, below the caption's middle; filled
    // as whole pixels so that it scales with the window like the lines on it.
    const int top = caption ? caption->height() / 2 : 0;
    const auto outline = [&](const QRect& r, const QColor& colour) {
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), colour);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), colour);
    };
    outline(QRect(QPoint(0, top), QPoint(width() - 2, height() - 2)),
            palette().color(QPalette::Dark));
    outline(QRect(QPoint(1, top + 1), QPoint(width() - 1, height() - 1)),
            palette().color(QPalette::Light));
    lineLayer.paint(painter, event->rect());
}

} // namespace platform
