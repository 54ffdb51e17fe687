#pragma once
// Straight lines drawn by their container rather than as child windows. Changing a line's
// visibility only marks its rectangle; the window paints marked rectangles at most once per
// display frame, and the last change always reaches the screen.

#include <deque>
#include <QColor>
#include <QElapsedTimer>
#include <QObject>
#include <QRect>
#include <QTimer>
#include <vector>

class QPainter;
class QWidget;

namespace platform {

class LineLayer;

class Line {
public:
    // End points in twips relative to the container's inside top-left; width in pixels.
    Line(LineLayer& layer, double x1, double y1, double x2, double y2, QColor colour, int width,
         bool visible);

    bool Visible() const { return visible; }
    // A write that changes nothing costs nothing.
    void setVisible(bool v);

    // Pixels the line covers, in its container's coordinates. An axis-parallel line of width w
    // covers w pixels across, centred on its coordinate, and runs w/2 pixels past each end point
    // so that edges meet at corners.
    QRect rect() const;
    void paint(QPainter& painter) const;

private:
    friend class LineLayer;
    LineLayer& layer;
    QPoint from, to;
    QColor lineColour;
    int width;
    bool visible;
    bool dirty = false;
};

class PaintThrottle;

// The lines of one container widget; the container calls paint() from its paintEvent.
class LineLayer {
public:
    explicit LineLayer(QWidget& container) : container(container) {}
    LineLayer(const LineLayer&) = delete;
    LineLayer& operator=(const LineLayer&) = delete;

    Line& add(double x1, double y1, double x2, double y2, QColor colour, int width, bool visible);
    void paint(QPainter& painter, const QRect& exposed) const;

    // Hands the marked rectangles to the toolkit's ordinary repaint.
    void flush();

private:
    friend class Line;
    void markDirty(Line& line);

    QWidget& container;
    std::deque<Line> lines; // stable addresses
    std::vector<Line*> dirtyLines;
    bool scheduled = false;
    PaintThrottle* throttle = nullptr; // found on first use: the window is known by then
};

// One per window: flushes the window's line layers at most once per display frame.
class PaintThrottle : public QObject {
    Q_OBJECT
public:
    explicit PaintThrottle(QWidget& window);

    static PaintThrottle& of(QWidget& widget); // the throttle of the widget's window
    void schedule(LineLayer& layer);
    // Flushes every pending layer now (before an immediate repaint of the window).
    void flushNow();

private:
    int frameIntervalMs() const;

    QWidget& window;
    QTimer timer;
    QElapsedTimer sinceFlush;
    std::vector<LineLayer*> pending;
};

} // namespace platform
