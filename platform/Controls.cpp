/*
 * Gives Qt's widgets the behaviour the forms rely on: captions whose ink is not cut off, a button
 * that holds its focus through a brief disabling, and pictures and frames drawn to suit the
 * window's scale. Caption setters change the widget first and tell listeners afterwards, so a
 * listener reads the new text. Painting works from state that the setters leave behind, such as
 * the picture pointer and its cached image.
 */
#include "platform/Controls.h"

#include "platform/Accessibility.h"
#include "platform/DevicePixels.h"
#include "platform/Pictures.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
Label::Label(QWidget* parent, bool sizesItself) : QLabel(parent), sizesItself(sizesItself)
{
    // Without this, Qt would guess the format, and a caption that looks like markup would be shown
    // as rich text.
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    setWordWrap(false);
}

// Measures again even when the text is the same, but signals only a real change, so repeated
// captions are not reported twice.
void Label::setCaption(const QString& caption)
{
    const bool changed = caption != text();
    setText(caption);
    keepInkInside();
    if (changed)
        emit captionChanged();
}

void Label::keepInkInside()
{
    const QFontMetrics metrics(font());
    const QRect ink = metrics.tightBoundingRect(text()); // relative to the baseline
    // Both are now counted from the top of the text line. With an ascent of 12 and ink reaching 14
    // above the baseline, inkTop is -2.
    const int inkTop = metrics.ascent() + ink.top(), inkBottom = metrics.ascent() + ink.bottom();
    if (sizesItself) {
        // The margin comes first because adjustSize includes it in the new size; an inkTop of -2
        // gives 2 pixels more above.
        setContentsMargins(0, std::max(0, -inkTop), 0, 0);
        adjustSize();
    } else {
        // Lifts the text by what sticks out below, but by no more than the free space above the
        // ink. With a height of 16, inkBottom 17 and inkTop 3, the lift is min(2, 3) = 2; with ink
        // already at or above the top it is 0.
        const int lift = std::clamp(std::min(inkBottom - (height() - 1), inkTop), 0, height());
        setContentsMargins(0, -lift, 0, 0);
    }
}

void Label::Refresh()
{
    PaintThrottle::of(*this).flushNow();
    // Paints before returning, so the caption shows even while no events are processed.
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
    sendNameChange(*this, caption);
}

void CommandButton::setEnabled(bool enabled)
{
    // Only disabling an enabled button that has the focus needs the detour below.
    if (enabled || !hasFocus() || !isEnabled()) {
        QPushButton::setEnabled(enabled);
        return;
    }
    holdingFocus = true; // Qt would move the focus on at once
    QPushButton::setEnabled(false);
    holdingFocus = false;
    // Decided once events run again: a button enabled again by then keeps its focus. The timer is
    // tied to this button and does nothing if it is destroyed first.
    QTimer::singleShot(0, this, [this] {
        if (!isEnabled() && hasFocus())
            focusNextPrevChild(true);
    });
}

bool CommandButton::focusNextPrevChild(bool next)
{
    // True tells Qt that the focus was dealt with; on false it would clear the focus from the
    // button being disabled.
    return holdingFocus || QPushButton::focusNextPrevChild(next);
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    // Qt's own default stops at 32767 characters.
    setMaxLength(std::numeric_limits<int>::max());
}

PictureBox::PictureBox(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setFocusPolicy(Qt::StrongFocus);
}

// Keeps only the pointer, so the picture must outlive its use here; null empties the box. Dropping
// the cached image makes the next paint draw the new picture.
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
            // The image is drawn again only when its size in device pixels changes, as after a
            // move to another scale.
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
            const QColor dark = palette().color(QPalette::Dark), light = palette().color(QPalette::Light);
            painter.fillRect(QRect(QPoint(box.left(), box.top()), QPoint(inside.right(), inside.top() - 1)), dark);
            painter.fillRect(QRect(QPoint(box.left(), box.top()), QPoint(inside.left() - 1, inside.bottom())), dark);
            painter.fillRect(QRect(QPoint(box.left(), inside.bottom() + 1), box.bottomRight()), light);
            painter.fillRect(QRect(QPoint(inside.right() + 1, box.top()), box.bottomRight()), light);
        }
    }
    // Runs after the block above has ended its painter, since the base class opens its own on the
    // same widget.
    if (wholeScale)
        QFrame::paintEvent(event);
}

Frame::Frame(QWidget* parent) : QFrame(parent) {}

void Frame::setCaption(const QString& text)
{
    // The label is made on the first caption, so a frame without one draws its border from the
    // very top.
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

QString Frame::Caption() const { return caption ? caption->text() : QString(); }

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
    // The two outlines are offset by one pixel: a frame 100 wide has its dark one from 0 to 98 and
    // its light one from 1 to 99.
    outline(QRect(QPoint(0, top), QPoint(width() - 2, height() - 2)), palette().color(QPalette::Dark));
    outline(QRect(QPoint(1, top + 1), QPoint(width() - 1, height() - 1)), palette().color(QPalette::Light));
    lineLayer.paint(painter, event->rect());
}

} // namespace platform
