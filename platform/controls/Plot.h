#pragma once
// A line plot of values over whole steps from 0: series of points appended one step at a time,
// and curves and bands given as functions of the step. It draws lines, axes and ticks only; its
// legend and axis captions are labels beside it, placed by its window, which reads the axes'
// range from it. Each line takes the text colour of its legend label, so that whatever colours
// the legend colours the line.

#include <functional>
#include <QPixmap>
#include <QPointer>
#include <QPolygonF>
#include <QWidget>
#include <vector>

namespace platform {

class Plot : public QWidget {
    Q_OBJECT
public:
    explicit Plot(QWidget* parent);

    using Curve = std::function<double(double step)>;

    // A series of points, the first at step 1 (step 0 is `start`); returns its index.
    int addSeries(QWidget& legend, double start);
    void append(int series, double value);
    // Steps on a logarithmic scale from 1 to lastStep(), a power of a hundred and at least
    // LeastLogSteps, for figures over very many steps; the value axis is fitted to what lies from
    // step `fitFrom` on, so that the few first steps, far out, do not flatten the rest (they run
    // off the plot). Set before anything is added.
    static constexpr double LeastLogSteps = 10000;
    void setLogarithmicSteps(double fitFrom);
    bool logarithmicSteps() const { return logarithmic; }
    // Replaces the points of `series` by `points` (x: step, at least 1; y: value), in order of
    // steps; a series given so is drawn through its points alone.
    void setPoints(int series, const std::vector<QPointF>& points);
    // A curve drawn dashed, and a band between two curves, tinted in its legend's colour.
    void addCurve(QWidget& legend, Curve curve);
    void addBand(QWidget& legend, Curve lower, Curve upper);

    // The axes: steps from 0 to lastStep(), values from lowest() to highest(); each axis has
    // Divisions equal parts between its ticks, and both ends and the middle are whole numbers.
    static constexpr int Divisions = 4;
    double lastStep() const { return stepRange; }
    double lowest() const { return valueLow; }
    double highest() const { return valueHigh; }

    // What the plot shows, in words, for a screen reader.
    QString textEquivalent() const { return text; }
    void setTextEquivalent(const QString& equivalent);

signals:
    void rangeChanged();
    void textEquivalentChanged();
    void focusEntered(); // the plot has just got the keyboard focus

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // What a drawn line was drawn for.
    struct LineKey {
        QSize size;
        double steps = 0, low = 0, high = 0;
        bool binned = false;
        bool operator==(const LineKey&) const = default;
    };
    struct Series {
        QPointer<QWidget> legend;
        std::vector<double> values; // values[0] at step 0
        std::vector<double> steps;  // the step of each value, where setPoints() gave them
        double low, high;
        // The line as last drawn; its last column, still open to new points, starts at the
        // value openFrom and the point openPoint.
        QPolygonF line;
        LineKey lineKey;
        std::size_t openFrom;
        qsizetype openPoint;
    };
    struct Drawn {
        QPointer<QWidget> legend;
        Curve lower, upper; // a curve alone has no lower
    };

    // Widens the axes to take every point and the curves over the steps shown; a step range
    // grows by whole divisions of a round size, so that it changes seldom.
    void fitRange();
    QPointF at(double step, double value) const;
    QColor colourOf(const QPointer<QWidget>& legend) const;
    void paintSeries(QPainter& painter, Series& series) const;
    void extendLine(Series& series) const;
    void extendPointLine(Series& series) const;
    double stepAt(double x, int columns) const; // the step at pixel column x of `columns`
    void paintCurve(QPainter& painter, const Drawn& drawn) const;
    void paintAxes(QPainter& painter) const;
    void paintGround(qreal scale);

    std::vector<Series> series;
    std::vector<Drawn> curves;
    double stepRange = 0, valueLow = 0, valueHigh = 0;
    bool logarithmic = false;
    double fitFrom = 0;
    QString text;
    QPixmap ground; // what paintGround() last painted; none once out of date
};

} // namespace platform
