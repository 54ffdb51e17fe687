/*
 * Cancels the painter's transform until destruction, while map still converts logical rectangles
 * through the transform captured beforehand.
 */
#include "platform/window/DevicePixels.h"

#include <cmath>
#include <QPainter>

namespace platform {

DevicePixels::DevicePixels(QPainter& painter)
    : painter(painter), toDevice(painter.deviceTransform())
{
    painter.save();
    // The device transform is the world transform followed by the window's scale and offset.
    painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
}

DevicePixels::~DevicePixels()
{
    painter.restore();
}

QRect DevicePixels::map(const QRect& logical) const
{
    const QPointF from = toDevice.map(QPointF(logical.topLeft()));
    // The far edge, not the last pixel: at scale 1.5, x 1 with width 1 spans 1.5 to 3, rounded to
    // 2 and 3, so it fills column 2 alone.
    const QPointF to =
        toDevice.map(QPointF(logical.topLeft() + QPoint(logical.width(), logical.height())));
    const auto nearest = [](qreal v) { return static_cast<int>(std::lround(v)); };
    return QRect(QPoint(nearest(from.x()), nearest(from.y())),
                 QPoint(nearest(to.x()) - 1, nearest(to.y()) - 1));
}

bool DevicePixels::wholeScale() const
{
    return std::abs(scale() - std::round(scale())) < 1e-9;
}

} // namespace platform
