// What the statistics window's long run costs after 1 000 000 kept turns: the window made,
// loaded and on the screen, its long-run page turned to and painted, against 100 ms; and at each
// settlement the turn counted into this game's figures and the long run, both pages' figures,
// plots and texts brought up to date, and the long run's plot, which shows, painted anew, against
// the budget of 1 ms. The turns are counted into a
// history that keeps nothing, as a program that read them at start holds them. Run on a display
// (tools/with-xvfb).

#include "app/Module.h"
#include "bench/support/Measures.h"
#include "forms/Statistics.h"
#include "history/TurnHistory.h"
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

constexpr int TurnsBefore = 1000000;
constexpr int TurnsPerGame = 200;
constexpr int Measured = 400;

// Games of two of four names, in turn.
const QString Names[] = {QStringLiteral("山田"), QStringLiteral("Bob"), QStringLiteral("Ann"),
                         QStringLiteral("佐藤")};

KeptTurn turnOf(int i, std::uint32_t& state)
{
    const int game = i / TurnsPerGame;
    const QString& name = Names[(game + i % 2) % 4];
    return {QDateTime::currentDateTimeUtc(), i % 2, name, {1, 2}, nextPrize(state), 0};
}
} // namespace

int main(int argc, char** argv)
{
    auto app = platform::startApplication(argc, argv);
    PlayerName = {Names[0], Names[1]};
    TurnHistory history(std::nullopt);
    std::uint32_t state = 2026;
    const QDateTime start = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < TurnsBefore; ++i) {
        if (i % TurnsPerGame == 0) {
            const int game = i / TurnsPerGame;
            history.startGame(start.addSecs(game), Names[game % 4], Names[(game + 1) % 4]);
        }
        history.record(turnOf(i, state));
    }
    if (history.longRun().everyone().turns.turns != TurnsBefore) {
        std::fprintf(stderr, "bench_long_run: the long run holds %lld turns\n",
                     static_cast<long long>(history.longRun().everyone().turns.turns));
        return 1;
    }
    TurnStatistics figures;

    const Clock::time_point openStart = Clock::now();
    Statistics window(figures, &history);
    window.Load();
    const Clock::time_point loaded = Clock::now();
    window.Show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    const Clock::time_point exposed = Clock::now();
    window.showLongRun(true);
    window.repaint();
    const Clock::time_point turned = Clock::now();
    QCoreApplication::processEvents();

    std::vector<double> counted, painted, total;
    for (int i = 0; i < Measured; ++i) {
        const KeptTurn turn = turnOf(TurnsBefore + i, state);
        const Clock::time_point begin = Clock::now();
        // A settlement: this game's figures, then the kept turn, which the long run follows.
        figures.record(turn.player, turn.prize);
        window.refresh();
        history.record(turn);
        const Clock::time_point afterCount = Clock::now();
        window.longRunPlot().repaint();
        const Clock::time_point end = Clock::now();
        counted.push_back(ms(afterCount - begin));
        painted.push_back(ms(end - afterCount));
        total.push_back(ms(end - begin));
        QCoreApplication::processEvents(); // the changed labels painted, as the next frame does
    }

    std::printf("%-52s %12s\n", "figure (after 1000000 kept turns)", "value");
    std::printf("%-52s %12zu\n", "points of the average's series",
                history.longRun().averageNetPerTurn().size());
    std::printf("%-52s %12.2f\n", "window made and loaded, ms", ms(loaded - openStart));
    std::printf("%-52s %12.2f\n", "window on the screen (within ~10 ms of it), ms",
                ms(exposed - openStart));
    std::printf("%-52s %12.2f\n", "long-run page turned to and painted, ms", ms(turned - exposed));
    std::printf("%-52s %12.2f\n", "budget to open, ms", 100.0);
    std::printf("%-52s %12.4f\n", "turn counted, both pages refreshed, median ms", median(counted));
    std::printf("%-52s %12.4f\n", "long-run plot painted, median ms", median(painted));
    std::printf("%-52s %12.4f\n", "per settlement, median ms", median(total));
    std::printf("%-52s %12.4f\n", "per settlement, slowest ms",
                *std::max_element(total.begin(), total.end()));
    std::printf("%-52s %12.4f\n", "budget per settlement, ms", 1.0);
    std::printf("%-52s %12.3f\n", "ratio (median against budget)", median(total) / 1.0);
    return 0;
}
