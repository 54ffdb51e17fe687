/*
 * Holds straight lines as data for their container to paint, and gathers visibility changes into
 * throttled repaints. A change goes from the line to its layer, which queues the line and books
 * itself with the throttle of its window; when the timer fires, the throttle has the pending
 * layers pass their queued rectangles to the container's update(). The dirty and scheduled marks
 * last until that flush, so further changes in the meantime join it instead of queuing again.
 */
#include "platform/controls/Lines.h"

#include "platform/controls/Twips.h"
#include "platform/window/DevicePixels.h"

#include <algorithm>
#include <cmath>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace platform {

Line::Line(LineLayer& layer, double x1, double y1, double x2, double y2, QColor colour, int width,
           bool visible)
    : layer(layer), from(twipsToPixels(x1), twipsToPixels(y1)),
      to(twipsToPixels(x2), twipsToPixels(y2)), lineColour(colour), width(width), visible(visible)
{
}

void Line::setVisible(bool v)
{
    if (visible == v)
        return;
    visible = v;
    layer.markDirty(*this);
}

QRect Line::rect() const
{
    // An even width puts its extra pixel below or to the right: width 4 gives 1 before and 2
    // after, so a horizontal line at y 10 covers rows 9 to 12, as QRect includes both corners.
    const int before = (width - 1) / 2;
    const int after = width - 1 - before;
    return QRect(QPoint(std::min(from.x(), to.x()) - before, std::min(from.y(), to.y()) - before),
                 QPoint(std::max(from.x(), to.x()) + after, std::max(from.y(), to.y()) + after));
}

void Line::paint(QPainter& painter) const
{
    if (from.x() == to.x() || from.y() == to.y()) {
        // On whole device pixels, as the pictures beside the highlight lines are.
        const DevicePixels device(painter);
        painter.fillRect(device.map(rect()), lineColour);
        return;
    }
    painter.setPen(QPen(lineColour, width, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(from, to);
}

Line& LineLayer::add(double x1, double y1, double x2, double y2, QColor colour, int width,
                     bool visible)
{
    return lines.emplace_back(*this, x1, y1, x2, y2, colour, width, visible);
}

void LineLayer::paint(QPainter& painter, const QRect& exposed) const
{
    for (const Line& line : lines)
        if (line.visible && line.rect().intersects(exposed))
            line.paint(painter);
}

void LineLayer::markDirty(Line& line)
{
    if (!line.dirty) {
        line.dirty = true;
        dirtyLines.push_back(&line);
    }
    if (!scheduled) {
        scheduled = true;
        if (!throttle)
            throttle = &PaintThrottle::of(container);
        throttle->schedule(*this);
    }
}

void LineLayer::flush()
{
    // A line just hidden needs its rectangle repainted as much as one just shown, so the current
    // visibility is not asked.
    for (Line* line : dirtyLines) {
        container.update(line->rect());
        line->dirty = false;
    }
    dirtyLines.clear();
    scheduled = false;
}

PaintThrottle::PaintThrottle(QWidget& window) : QObject(&window), window(window)
{
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &PaintThrottle::flushNow);
}

PaintThrottle& PaintThrottle::of(QWidget& widget)
{
    QWidget* window = widget.window();
    auto* throttle = window->findChild<PaintThrottle*>(QString(), Qt::FindDirectChildrenOnly);
    // The new throttle becomes a direct child of the window, where the next layer's search finds
    // it and which deletes it.
    return throttle ? *throttle : *new PaintThrottle(*window);
}

int PaintThrottle::frameIntervalMs() const
{
    const QScreen* screen = window.screen();
    const qreal rate = screen ? screen->refreshRate() : 0;
    // Rounded up so as not to outpace the display: 60 Hz gives 17 ms, 144 Hz gives 7. A missing
    // screen or a rate outside 20 to 500 falls back to 17.
    return rate >= 20 && rate <= 500 ? static_cast<int>(std::ceil(1000 / rate)) : 17;
}

void PaintThrottle::schedule(LineLayer& layer)
{
    pending.push_back(&layer);
    if (timer.isActive())
        return;
    // Before the first flush a whole interval counts as elapsed, so the timer starts with 0.
    // Later, 5 ms after a flush at 17 ms intervals, it waits 12.
    const qint64 elapsed = sinceFlush.isValid() ? sinceFlush.elapsed() : frameIntervalMs();
    timer.start(static_cast<int>(std::max<qint64>(0, frameIntervalMs() - elapsed)));
}

void PaintThrottle::flushNow()
{
    // A direct call may come before the timer fires; stopping it spares an empty flush.
    timer.stop();
    for (LineLayer* layer : pending)
        layer->flush();
    pending.clear();
    sinceFlush.start();
}

} // namespace platform
