#include "platform/Controls.h"

#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace platform {
namespace {
// A screen reader would call a picture box a border, after the frame it is drawn with.
QAccessibleInterface* pictureBoxAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(PictureBox::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}
} // namespace

Label::Label(QWidget* parent, bool sizesItself) : QLabel(parent), sizesItself(sizesItself)
{
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    setWordWrap(false);
}

void Label::setCaption(const QString& caption)
{
    setText(caption);
    keepInkInside();
}

void Label::keepInkInside()
{
    const QFontMetrics metrics(font());
    const QRect ink = metrics.tightBoundingRect(text()); // relative to the baseline
    const int inkTop = metrics.ascent() + ink.top(), inkBottom = metrics.ascent() + ink.bottom();
    if (sizesItself) {
        setContentsMargins(0, std::max(0, -inkTop), 0, 0);
        adjustSize();
    } else {
        const int lift = std::clamp(std::min(inkBottom - (height() - 1), inkTop), 0, height());
        setContentsMargins(0, -lift, 0, 0);
    }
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

void CommandButton::setEnabled(bool enabled)
{
    const bool losesFocus = !enabled && hasFocus();
    QPushButton::setEnabled(enabled);
    if (losesFocus) {
        focusMovedTo = window()->focusWidget();
        QTimer::singleShot(0, this, [this] { focusMovedTo = nullptr; });
    } else if (enabled && focusMovedTo) {
        if (window()->focusWidget() == focusMovedTo)
            setFocus(Qt::OtherFocusReason);
        focusMovedTo = nullptr;
    }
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
    static const bool accessibleAsPicture = (QAccessible::installFactory(pictureBoxAccessible), true);
    Q_UNUSED(accessibleAsPicture);
}

void PictureBox::setPicture(const QPixmap& p)
{
    picture = p;
    update();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setClipRect(contentsRect());
        painter.drawPixmap(contentsRect().topLeft(), picture);
    }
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
    outline(QRect(QPoint(0, top), QPoint(width() - 2, height() - 2)), palette().color(QPalette::Dark));
    outline(QRect(QPoint(1, top + 1), QPoint(width() - 1, height() - 1)), palette().color(QPalette::Light));
    lineLayer.paint(painter, event->rect());
}

} // namespace platform
