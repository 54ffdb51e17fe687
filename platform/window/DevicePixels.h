#pragma once
// Painting in a window's device pixels. At a fractional scale a logical pixel covers part of a
// device pixel; mapping every edge to its nearest device pixel, the same way for every widget of
// the window, lets what two widgets draw meet without a seam, an overlap or a blended edge.

#include <QRect>
#include <QTransform>

class QPainter;

namespace platform {

// While it lives, the painter draws in device pixels of the window's backing store.
class DevicePixels {
public:
    explicit DevicePixels(QPainter& painter);
    ~DevicePixels();
    DevicePixels(const DevicePixels&) = delete;
    DevicePixels& operator=(const DevicePixels&) = delete;

    // The device pixels whose edges are nearest to the logical rectangle's edges.
    QRect map(const QRect& logical) const;
    // Device pixels to a logical pixel.
    double scale() const { return toDevice.m11(); }
    bool wholeScale() const;

private:
    QPainter& painter;
    QTransform toDevice;
};

} // namespace platform
