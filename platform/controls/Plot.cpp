#include "platform/controls/Plot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <QPainter>
#include <QPaintEvent>

namespace platform {

namespace {
// The smallest step of 1, 2, 2.5 or 5 times a power of ten that is at least `least`.
double roundStep(double least)
{
    if (!(least > 0))
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(least)));
    for (const double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (m * power >= least * (1 - 1e-12))
            return m * power;
    return 10 * power;
}

// The fewest steps shown: a first turn is not drawn across the whole width.
constexpr double LeastSteps = 20;
// Samples of a curve when fitting the value axis to it.
constexpr int CurveSamples = 64;
// Length of a tick, in pixels.
constexpr int TickLength = 4;
} // namespace

Plot::Plot(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setFocusPolicy(Qt::TabFocus); // reached by Tab, so that a screen reader reads it
}

int Plot::addSeries(QWidget& legend, double start)
{
    series.push_back({&legend, {start}, {}, start, start, {}, {}, 0, 0});
    fitRange();
    return static_cast<int>(series.size()) - 1;
}

void Plot::append(int index, double value)
{
    Series& s = series[static_cast<std::size_t>(index)];
    s.values.push_back(value);
    s.low = std::min(s.low, value);
    s.high = std::max(s.high, value);
    const bool outside = static_cast<double>(s.values.size() - 1) > stepRange || value < valueLow ||
                         value > valueHigh;
    if (outside)
        fitRange();
    update(); // painted with the next frame, however many points come before it
}

void Plot::setLogarithmicSteps(double from)
{
    logarithmic = true;
    fitFrom = std::max(1.0, from);
    stepRange = 0;
    fitRange();
}

void Plot::setPoints(int index, const std::vector<QPointF>& points)
{
    Series& s = series[static_cast<std::size_t>(index)];
    s.values.clear();
    s.steps.clear();
    s.line.clear();
    s.lineKey = {};
    s.low = std::numeric_limits<double>::infinity();
    s.high = -s.low;
    for (const QPointF& p : points) {
        s.steps.push_back(p.x());
        s.values.push_back(p.y());
        if (p.x() >= fitFrom) {
            s.low = std::min(s.low, p.y());
            s.high = std::max(s.high, p.y());
        }
    }
    const double last = points.empty() ? 0 : points.back().x();
    if (last > stepRange || s.low < valueLow || s.high > valueHigh)
        fitRange();
    update();
}

void Plot::addCurve(QWidget& legend, Curve curve)
{
    ground = QPixmap();
    curves.push_back({&legend, {}, std::move(curve)});
    fitRange();
}

void Plot::addBand(QWidget& legend, Curve lower, Curve upper)
{
    ground = QPixmap();
    curves.push_back({&legend, std::move(lower), std::move(upper)});
    fitRange();
}

void Plot::setTextEquivalent(const QString& equivalent)
{
    if (equivalent == text)
        return;
    text = equivalent;
    emit textEquivalentChanged();
}

void Plot::fitRange()
{
    double steps = logarithmic ? LeastLogSteps : LeastSteps;
    for (const Series& s : series)
        if (!s.values.empty())
            steps = std::max(steps, s.steps.empty() ? static_cast<double>(s.values.size() - 1)
                                                    : s.steps.back());
    const bool wider = steps > stepRange;
    if (wider && logarithmic)
        stepRange = std::pow(100.0, std::ceil(std::log10(steps) / 2 - 1e-12));
    else if (wider)
        stepRange = Divisions * roundStep(steps / Divisions);

    // The value axis never narrows: the plot does not jump back and forth.
    double low = valueLow, high = valueHigh;
    bool any = valueLow < valueHigh;
    const auto take = [&](double v) {
        if (!std::isfinite(v))
            return;
        low = any ? std::min(low, v) : v;
        high = any ? std::max(high, v) : v;
        any = true;
    };
    for (const Series& s : series) {
        take(s.low);
        take(s.high);
    }
    for (const Drawn& d : curves)
        for (int i = 0; i <= CurveSamples; ++i) {
            const double step =
                logarithmic ? fitFrom * std::pow(stepRange / fitFrom, double(i) / CurveSamples)
                            : stepRange * i / CurveSamples;
            take(d.upper(step));
            if (d.lower)
                take(d.lower(step));
        }
    // Round ends, the lower one on every other tick so that the middle is on a tick too.
    double division = roundStep((high - low) / Divisions);
    const auto lowEnd = [low](double d) { return std::floor(low / (2 * d)) * 2 * d; };
    while (lowEnd(division) + Divisions * division < high)
        division = roundStep(division * 1.01);
    const double newLow = lowEnd(division), newHigh = newLow + Divisions * division;
    const bool changed = newLow != valueLow || newHigh != valueHigh;
    valueLow = newLow;
    valueHigh = newHigh;
    if (changed || wider) {
        ground = QPixmap();
        emit rangeChanged();
    }
    update();
}

QPointF Plot::at(double step, double value) const
{
    const double w = width() - 1, h = height() - 1;
    const double across =
        logarithmic ? std::log10(std::max(1.0, step)) / std::log10(stepRange) : step / stepRange;
    return {across * w, h - (value - valueLow) / (valueHigh - valueLow) * h};
}

double Plot::stepAt(double x, int columns) const
{
    const double across = x / (columns - 1);
    return logarithmic ? std::pow(stepRange, across) : stepRange * across;
}

QColor Plot::colourOf(const QPointer<QWidget>& legend) const
{
    return (legend ? legend->palette() : palette()).color(QPalette::WindowText);
}

// The ground (bands, axes and curves) changes only with the range, the size, the scale and the
// colours; each turn paints it from its picture and draws the series over it.
void Plot::paintEvent(QPaintEvent*)
{
    const qreal scale = devicePixelRatioF();
    if (ground.isNull() || ground.devicePixelRatio() != scale ||
        ground.size() != (QSizeF(size()) * scale).toSize())
        paintGround(scale);
    QPainter painter(this);
    painter.drawPixmap(0, 0, ground);
    for (Series& s : series)
        paintSeries(painter, s);
}

void Plot::paintGround(qreal scale)
{
    ground = QPixmap((QSizeF(size()) * scale).toSize());
    ground.setDevicePixelRatio(scale);
    ground.fill(palette().color(QPalette::Base));
    QPainter painter(&ground);
    for (const Drawn& d : curves)
        if (d.lower)
            paintCurve(painter, d);
    paintAxes(painter);
    for (const Drawn& d : curves)
        if (!d.lower)
            paintCurve(painter, d);
}

void Plot::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        ground = QPixmap();
}

void Plot::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    emit focusEntered();
}

void Plot::paintAxes(QPainter& painter) const
{
    painter.setPen(QPen(palette().color(QPalette::Text), 0));
    const int w = width() - 1, h = height() - 1;
    painter.drawLine(0, 0, 0, h);
    painter.drawLine(0, h, w, h);
    // A logarithmic step axis has a tick at each power of ten.
    const int stepTicks =
        logarithmic ? static_cast<int>(std::lround(std::log10(stepRange))) : Divisions;
    for (int i = 1; i <= stepTicks; ++i) {
        const int x = static_cast<int>(std::lround(static_cast<double>(w) * i / stepTicks));
        painter.drawLine(x, h, x, h - TickLength);
    }
    for (int i = 1; i <= Divisions; ++i) {
        const int y =
            static_cast<int>(std::lround(static_cast<double>(h) * (Divisions - i) / Divisions));
        painter.drawLine(0, y, TickLength, y);
    }
}

// A curve as one point per pixel column; a band filled between its two curves in a light tint of
// its colour, with its edges drawn.
void Plot::paintCurve(QPainter& painter, const Drawn& drawn) const
{
    const int columns = std::max(2, width());
    QPolygonF upper, lower;
    for (int x = 0; x < columns; ++x) {
        const double step = stepAt(x, columns);
        upper.append(at(step, drawn.upper(step)));
        if (drawn.lower)
            lower.append(at(step, drawn.lower(step)));
    }
    const QColor colour = colourOf(drawn.legend);
    if (drawn.lower) {
        QColor tint = colour;
        tint.setAlphaF(0.15f);
        QPolygonF area = upper;
        for (auto point = lower.crbegin(); point != lower.crend(); ++point)
            area.append(*point);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tint);
        painter.drawPolygon(area);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colour, 0));
        painter.drawPolyline(lower);
    } else {
        painter.setPen(QPen(colour, 0, Qt::DashLine));
    }
    painter.drawPolyline(upper);
}

// A series with more points than the plot has pixel columns is drawn column by column, from its
// lowest to its highest point in each: after thousands of turns the line stays one line, and
// the cost follows the columns, not the points. The line is kept between paints and only its
// last column is drawn anew with each point; a new range, size or scale draws it afresh.
void Plot::paintSeries(QPainter& painter, Series& s) const
{
    extendLine(s);
    painter.setPen(QPen(colourOf(s.legend), 0)); // solid, in exactly its colour
    painter.drawPolyline(s.line);
}

void Plot::extendLine(Series& s) const
{
    const std::size_t count = s.values.size();
    const int columns = std::max(2, width());
    const bool binned = count > static_cast<std::size_t>(columns);
    const LineKey key{size(), stepRange, valueLow, valueHigh, binned};
    if (!(s.lineKey == key)) {
        s.line.clear();
        s.openFrom = 0;
        s.openPoint = 0;
        s.lineKey = key;
    }
    if (!s.steps.empty()) {
        extendPointLine(s);
        return;
    }
    if (!binned) {
        for (auto i = static_cast<std::size_t>(s.line.size()); i < count; ++i)
            s.line.append(at(static_cast<double>(i), s.values[i]));
        return;
    }
    const double stepsPerColumn = stepRange / (columns - 1);
    s.line.resize(s.openPoint);
    std::size_t i = s.openFrom;
    auto x =
        static_cast<int>(std::max(0.0, std::ceil(static_cast<double>(i) / stepsPerColumn - 0.5)));
    for (; x < columns && i < count; ++x) {
        s.openFrom = i;
        s.openPoint = s.line.size();
        const double until = (x + 0.5) * stepsPerColumn;
        double low = s.values[i], high = low, first = low, last = low;
        for (; i < count && static_cast<double>(i) <= until; ++i) {
            const double v = s.values[i];
            low = std::min(low, v);
            high = std::max(high, v);
            last = v;
        }
        const double step = x * stepsPerColumn;
        s.line.append(at(step, first));
        s.line.append(at(step, first > last ? high : low));
        s.line.append(at(step, first > last ? low : high));
        s.line.append(at(step, last));
    }
}

} // namespace platform

namespace platform {

// A series given by its points is drawn afresh whenever they are given, column by column as a
// long series is: the points that fall in one pixel column become its first, lowest, highest and
// last, so that the cost follows the columns however densely the points lie.
void Plot::extendPointLine(Series& s) const
{
    if (!s.line.isEmpty())
        return;
    const std::size_t count = s.values.size();
    std::size_t i = 0;
    while (i < count) {
        const QPointF first = at(s.steps[i], s.values[i]);
        const double column = std::round(first.x());
        QPointF low = first, high = first, last = first;
        for (++i; i < count; ++i) {
            const QPointF p = at(s.steps[i], s.values[i]);
            if (std::round(p.x()) != column)
                break;
            low = p.y() > low.y() ? p : low; // down the screen is lower
            high = p.y() < high.y() ? p : high;
            last = p;
        }
        // Falling values (down the screen) pass their highest point first.
        const bool falling = first.y() < last.y();
        s.line.append(first);
        s.line.append(falling ? high : low);
        s.line.append(falling ? low : high);
        s.line.append(last);
    }
}

} // namespace platform
