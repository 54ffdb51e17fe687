// What one settlement costs the statistics window after ten thousand turns of each player: the
// turn counted, the figures and the plot's text brought up to date, and the plot painted anew,
// against the budget of 1 ms. Run on a display (tools/with-xvfb).

#include "app/Module.h"
#include "bench/support/Measures.h"
#include "forms/Statistics.h"
#include "platform/program/Application.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <QTest>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;
using bench::nextPrize;
using bench::median;
using bench::ms;

constexpr int TurnsBefore = 10000; // of each player
constexpr int Measured = 400;

} // namespace

int main(int argc, char** argv)
{
    auto app = platform::startApplication(argc, argv);
    PlayerName = {QStringLiteral("山田"), QStringLiteral("Bob")};
    TurnStatistics figures;
    std::uint32_t state = 2026;
    for (int i = 0; i < 2 * TurnsBefore; ++i)
        figures.record(i % 2, nextPrize(state));
    Statistics window(figures);
    window.Load();
    window.Show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QCoreApplication::processEvents();

    std::vector<double> counted, refreshed, painted, labels, total;
    for (int i = 0; i < Measured; ++i) {
        const Clock::time_point start = Clock::now();
        figures.record(i % 2, nextPrize(state));
        const Clock::time_point afterCount = Clock::now();
        window.refresh();
        const Clock::time_point afterRefresh = Clock::now();
        window.plot().repaint();
        const Clock::time_point afterPlot = Clock::now();
        QCoreApplication::processEvents(); // the changed labels painted, as the next frame does
        const Clock::time_point end = Clock::now();
        counted.push_back(ms(afterCount - start));
        refreshed.push_back(ms(afterRefresh - afterCount));
        painted.push_back(ms(afterPlot - afterRefresh));
        labels.push_back(ms(end - afterPlot));
        total.push_back(ms(end - start));
    }

    std::printf("%-48s %12s\n", "figure (after 10000 turns of each player)", "value");
    std::printf("%-48s %12.4f\n", "turn counted, median ms", median(counted));
    std::printf("%-48s %12.4f\n", "figures and text refreshed, median ms", median(refreshed));
    std::printf("%-48s %12.4f\n", "plot painted, median ms", median(painted));
    std::printf("%-48s %12.4f\n", "labels painted, median ms", median(labels));
    std::printf("%-48s %12.4f\n", "per settlement, median ms", median(total));
    std::printf("%-48s %12.4f\n", "per settlement, slowest ms",
                *std::max_element(total.begin(), total.end()));
    std::printf("%-48s %12.4f\n", "budget, ms", 1.0);
    std::printf("%-48s %12.3f\n", "ratio (median against budget)", median(total) / 1.0);
    return 0;
}
