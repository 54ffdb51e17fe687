// What the history of turns costs with 1 000 000 turns kept: the long run loaded in the
// background (and how long the program's own thread is held meanwhile), a settlement recorded
// on that thread, and the long run's count of one more turn, against the budget of 1 ms; with
// the filling and the writing of the turns beside them. Its data folder is a private one.

#include "FillHistory.h"
#include "bench/support/Measures.h"
#include "history/TurnHistory.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;
using bench::median;
using bench::ms;

constexpr std::int64_t TurnsKept = 1000000;
constexpr int Measured = 2000;

KeptTurn someTurn(int i)
{
    const int face = i % 6 + 1;
    return KeptTurn{QDateTime::currentDateTimeUtc(),
                    i % 2,
                    i % 2 ? QStringLiteral("Bob") : QStringLiteral("山田"),
                    {face, i % 5 == 0 ? face : face % 6 + 1},
                    i % 5 == 0 ? (face == 1 ? 5000 : 1000) : 0,
                    10000};
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("korvello"));

    const Clock::time_point fillStart = Clock::now();
    if (!fillHistory(folder, TurnsKept))
        return 1;
    const double filled = ms(Clock::now() - fillStart);

    // The program's thread goes on with its events while the long run loads: the longest gap
    // between two passes of a 0 ms timer is how long it was held.
    double longestGap = 0;
    Clock::time_point lastPass = Clock::now();
    QTimer pulse;
    pulse.setTimerType(Qt::PreciseTimer);
    QObject::connect(&pulse, &QTimer::timeout, [&] {
        const Clock::time_point now = Clock::now();
        longestGap = std::max(longestGap, ms(now - lastPass));
        lastPass = now;
    });
    const Clock::time_point loadStart = Clock::now();
    TurnHistory history(folder);
    QEventLoop loading; // the event loop alone, which does not sleep as qWaitFor does
    QObject::connect(&history, &TurnHistory::longRunChanged, &loading, [&] {
        if (history.loaded())
            loading.quit();
    });
    QTimer::singleShot(60000, &loading, [&] { loading.exit(1); });
    lastPass = Clock::now();
    pulse.start(0);
    if (loading.exec() != 0)
        return 1;
    const double loaded = ms(Clock::now() - loadStart);
    pulse.stop();
    if (history.longRun().everyone().turns.turns != TurnsKept)
        return 1;

    history.startGame(QDateTime::currentDateTimeUtc(), QStringLiteral("山田"),
                      QStringLiteral("Bob"));
    std::vector<double> recorded;
    for (int i = 0; i < Measured; ++i) {
        const KeptTurn turn = someTurn(i);
        const Clock::time_point start = Clock::now();
        history.record(turn);
        recorded.push_back(ms(Clock::now() - start));
        QTest::qWait(1); // a settlement at most every few ms, as the count-up's sounds allow
    }
    const Clock::time_point finishStart = Clock::now();
    if (!history.finish(std::chrono::milliseconds(60000)))
        return 1;
    const double finished = ms(Clock::now() - finishStart);

    LongRun run = history.longRun();
    std::vector<double> counted;
    for (int i = 0; i < 20000; ++i) {
        const Clock::time_point start = Clock::now();
        run.record(-1, i % 2 ? QStringLiteral("Bob") : QStringLiteral("山田"), i % 7 ? 0 : 1000);
        counted.push_back(ms(Clock::now() - start));
    }

    std::printf("%-52s %12s\n", "figure (1 000 000 turns kept)", "value");
    std::printf("%-52s %12.1f\n", "history filled, ms", filled);
    std::printf("%-52s %12.1f\n", "long run loaded in the background, ms", loaded);
    std::printf("%-52s %12.3f\n", "program's thread held meanwhile, longest ms", longestGap);
    std::printf("%-52s %12zu\n", "points of the average's series",
                history.longRun().averageNetPerTurn().size());
    std::printf("%-52s %12.4f\n", "settlement recorded, median ms", median(recorded));
    std::printf("%-52s %12.4f\n", "settlement recorded, slowest ms",
                *std::max_element(recorded.begin(), recorded.end()));
    std::printf("%-52s %12.4f\n", "long run counts one turn, median ms", median(counted));
    std::printf("%-52s %12.4f\n", "long run counts one turn, slowest ms",
                *std::max_element(counted.begin(), counted.end()));
    std::printf("%-52s %12.1f\n", "queued turns written at the end, ms", finished);
    std::printf("%-52s %12.4f\n", "budget, ms", 1.0);
    std::printf("%-52s %12.3f\n", "ratio (median recorded against budget)", median(recorded) / 1.0);
    return 0;
}
