// The statistics window's plot as the X server shows it, at the scale the suite runs it at (1x,
// and 2x in a second run): each player's line where the scores put it and in its legend's
// colour, the expected score and the band around it, axes numbered by labels; after ten thousand
// turns each line is still one unbroken line.

#include "app/Module.h"
#include "forms/Statistics.h"
#include "support/OnScreen.h"
#include "support/TestMain.h"

#include <cmath>
#include <QScreen>
#include <QtTest>

using platform::Label;

namespace {

constexpr QRgb Red = 0xFFC00000, Blue = 0xFF0000C0, Green = 0xFF007000;

// Where a value at a step stands on the plot, in device pixels.
QPointF devicePlace(const platform::Plot& plot, double step, double value, double scale)
{
    const double w = plot.width() - 1, h = plot.height() - 1;
    return QPointF(step / plot.lastStep() * w,
                   h - (value - plot.lowest()) / (plot.highest() - plot.lowest()) * h) *
           scale;
}

// Whether `colour` is within `reach` device pixels of `at`.
bool colourNear(const QImage& image, QPointF at, QRgb colour, int reach)
{
    const int cx = static_cast<int>(std::lround(at.x())),
              cy = static_cast<int>(std::lround(at.y()));
    for (int y = cy - reach; y <= cy + reach; ++y)
        for (int x = cx - reach; x <= cx + reach; ++x)
            if (image.rect().contains(x, y) && image.pixel(x, y) == colour)
                return true;
    return false;
}

int pixelsOf(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

// Whether a pixel tinted with `colour` over the plot's ground lies in the column.
bool tintedNear(const QImage& image, QPointF at, QRgb ground, QRgb colour)
{
    const QRgb pixel = image.pixel(static_cast<int>(at.x()), static_cast<int>(at.y()));
    return pixel != ground && pixel != colour && qGreen(pixel) > qRed(pixel) &&
           qGreen(pixel) > qBlue(pixel);
}

} // namespace

class StatisticsPlotTest : public QObject {
    Q_OBJECT

    static Statistics* open(const TurnStatistics& figures)
    {
        auto* window = new Statistics(figures);
        window->Load();
        window->Show();
        if (!QTest::qWaitForWindowExposed(window))
            return nullptr;
        return window;
    }

private slots:
    void init() { PlayerName = {QStringLiteral("山田"), QStringLiteral("Bob")}; }

    // A few turns: each score's points on its line, in its legend's colour; the expected score
    // and the band drawn; the axes' labels saying their range.
    void linesStandWhereTheScoresPutThem()
    {
        TurnStatistics figures;
        const std::int64_t prizes[] = {5000, 0, 0, 1000, 0, 5000, 0, 0};
        for (std::size_t i = 0; i < std::size(prizes); ++i)
            figures.record(static_cast<int>(i % 2), prizes[i]);
        std::unique_ptr<Statistics> window(open(figures));
        QVERIFY(window);
        window->refresh();
        platform::Plot& plot = window->plot();
        const double scale = plot.devicePixelRatioF();
        QImage image;
        QTRY_VERIFY((image = onScreen(plot), pixelsOf(image, Red) > 0));
        if (qEnvironmentVariableIsSet("KORVELLO_KEEP_PICTURES"))
            window->grab().save(qEnvironmentVariable("KORVELLO_KEEP_PICTURES") + "/few.png");

        QCOMPARE(window->controls().get<Label>("Legend", 0).palette().color(QPalette::WindowText),
                 QColor(Red));
        for (int p = 0; p < 2; ++p) {
            const QRgb colour = p == 0 ? Red : Blue;
            const auto& scores = figures.scores(p);
            QVERIFY2(colourNear(image, devicePlace(plot, 0, 10000, scale), colour, 2 * scale),
                     "the start");
            for (std::size_t n = 0; n < scores.size(); ++n)
                QVERIFY2(colourNear(image, devicePlace(plot, n + 1.0, scores[n], scale), colour,
                                    2 * scale),
                         qPrintable(QStringLiteral("player %1 after turn %2").arg(p).arg(n + 1)));
        }
        // The band: tinted between its green edges, around the expected score.
        const double step = plot.lastStep() / 2;
        const double expected = odds::expectedScore(step), half = odds::bandHalfWidth(step);
        const QRgb ground = plot.palette().color(QPalette::Base).rgb();
        QVERIFY(colourNear(image, devicePlace(plot, step, expected + half, scale), Green, 2));
        QVERIFY(colourNear(image, devicePlace(plot, step, expected - half, scale), Green, 2));
        QVERIFY(
            tintedNear(image, devicePlace(plot, step, expected + half / 2, scale), ground, Green));
        QCOMPARE(
            image.pixel(devicePlace(plot, step, plot.highest(), scale).toPoint() + QPoint(0, 2)),
            ground);
        // The expected score, dashed, in the text colour of its legend.
        const QRgb text =
            window->controls().get<Label>("Legend", 2).palette().color(QPalette::WindowText).rgb();
        int dashes = 0;
        for (double s = 1; s < plot.lastStep(); s += plot.lastStep() / 40)
            dashes +=
                colourNear(image, devicePlace(plot, s, odds::expectedScore(s), scale), text, 1);
        QVERIFY2(dashes > 10 && dashes < 40, qPrintable(QString::number(dashes)));

        QCOMPARE(window->controls().get<Label>("StepTick", 0).Caption(), QStringLiteral("0"));
        QCOMPARE(window->controls().get<Label>("StepTick", 2).Caption(),
                 QLocale(QStringLiteral("ja")).toString(qlonglong(plot.lastStep())));
        QCOMPARE(plot.lastStep(), 20.0);
        QVERIFY(plot.lowest() <= odds::expectedScore(20) - odds::bandHalfWidth(20));
        QVERIFY(plot.highest() >= 14700);
    }

    // Ten thousand turns of one player: every pixel column the line crosses holds some of it, the
    // line keeps to its scores, and the plot's range takes the whole band.
    void thousandsOfTurnsStayOneLine()
    {
        TurnStatistics figures;
        std::uint32_t state = 12345;
        for (int i = 0; i < 10000; ++i) {
            state = state * 1664525u + 1013904223u;
            const std::uint32_t roll = (state >> 8) % 36;
            figures.record(0, roll == 0 ? 5000 : roll <= 5 ? 1000 : 0);
        }
        std::unique_ptr<Statistics> window(open(figures));
        QVERIFY(window);
        platform::Plot& plot = window->plot();
        QCOMPARE(plot.lastStep(), 10000.0);
        const double scale = plot.devicePixelRatioF();
        QImage image;
        QTRY_VERIFY((image = onScreen(plot), pixelsOf(image, Red) > 0));
        if (qEnvironmentVariableIsSet("KORVELLO_KEEP_PICTURES"))
            window->grab().save(qEnvironmentVariable("KORVELLO_KEEP_PICTURES") + "/many.png");
        int emptyColumns = 0;
        for (int x = static_cast<int>(2 * scale); x < image.width() - 2 * scale; ++x) {
            bool any = false;
            for (int y = 0; y < image.height() && !any; ++y)
                any = image.pixel(x, y) == Red;
            emptyColumns += !any;
        }
        QCOMPARE(emptyColumns, 0);
        const auto& scores = figures.scores(0);
        for (std::size_t n = 999; n < scores.size(); n += 1000)
            QVERIFY(
                colourNear(image, devicePlace(plot, n + 1.0, scores[n], scale), Red, 3 * scale));
        QCOMPARE(pixelsOf(image, Blue), 0); // the other player has no turn yet
        QVERIFY(plot.lowest() <= odds::expectedScore(10000) - odds::bandHalfWidth(10000));
    }
};

KORVELLO_TEST_MAIN(StatisticsPlotTest)
#include "test_statistics_plot.moc"
