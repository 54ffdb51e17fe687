// The long run of recorded turns against exact values: per name as typed and everyone together,
// games counted once whatever the order of their turns, and the average net per turn as a series
// that keeps every turn at first and a bounded number of points however many turns follow.

#include "board/LongRun.h"

#include <cmath>
#include <QtTest>

namespace {
bool near(double a, double b)
{
    return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b));
}
} // namespace

class LongRunTest : public QObject {
    Q_OBJECT
private slots:
    void emptyRun()
    {
        const LongRun run;
        QVERIFY(run.empty());
        QCOMPARE(run.everyone().games, 0);
        QVERIFY(!run.everyone().turns.netPerTurn());
        QVERIFY(run.names().empty());
        QVERIFY(!run.find(QStringLiteral("Bob")));
        QVERIFY(run.averageNetPerTurn().empty());
    }

    // Two games: 山田 and Bob, then Bob and bob (another name) with Bob's turns first.
    void scriptedHistory()
    {
        LongRun run;
        const QString yamada = QStringLiteral("山田"), bob = QStringLiteral("Bob"),
                      lowerBob = QStringLiteral("bob");
        run.record(1, yamada, 5000);
        run.record(1, bob, 0);
        run.record(1, yamada, 1000);
        run.record(1, bob, 0);
        run.record(7, bob, 1000);
        run.record(7, lowerBob, 0);
        run.record(1, yamada, 0); // a turn of game 1 recorded late still counts it once

        QCOMPARE(run.everyone().games, 2);
        const TurnFigures& all = run.everyone().turns;
        QCOMPARE(all.turns, 7);
        QCOMPARE(all.bigPrizes, 1);
        QCOMPARE(all.smallPrizes, 2);
        QCOMPARE(all.won, 7000);
        QCOMPARE(all.staked(), 2100);
        QCOMPARE(all.net(), 4900);
        QVERIFY(near(*all.netPerTurn(), 700));
        QVERIFY(near(*all.bigShare(), 1.0 / 7));
        QVERIFY(near(*all.deviations(),
                     (7000 - 7 * 10000.0 / 36) / (std::sqrt(980000000.0) / 36 * std::sqrt(7.0))));

        QCOMPARE(run.names().size(), 3u);
        QCOMPARE(run.names()[0].name, yamada);
        QCOMPARE(run.names()[1].name, bob);
        QCOMPARE(run.names()[2].name, lowerBob);
        const RunFigures* y = run.find(yamada);
        QVERIFY(y);
        QCOMPARE(y->games, 1);
        QCOMPARE(y->turns.turns, 3);
        QCOMPARE(y->turns.net(), 5100);
        const RunFigures* b = run.find(bob);
        QCOMPARE(b->games, 2);
        QCOMPARE(b->turns.turns, 3);
        QCOMPARE(b->turns.smallPrizes, 1);
        QCOMPARE(b->turns.net(), 100);
        QCOMPARE(run.find(lowerBob)->games, 1);
        QCOMPARE(run.find(lowerBob)->turns.net(), -300);

        // (won − 300 n) / n after each turn
        const std::vector<double> averages{4700, 2200, 1700, 1200, 1100, 5200.0 / 6, 700};
        QCOMPARE(run.averageNetPerTurn().size(), averages.size());
        for (std::size_t i = 0; i < averages.size(); ++i) {
            QCOMPARE(run.averageNetPerTurn()[i].turns, static_cast<std::int64_t>(i + 1));
            QVERIFY(near(run.averageNetPerTurn()[i].netPerTurn, averages[i]));
        }
    }

    // A million turns: every turn up to EveryTurnUpTo is a point, later points stand a bounded
    // ratio apart, and the last is always the latest turn's.
    void seriesStaysBounded()
    {
        LongRun run;
        std::int64_t won = 0;
        constexpr std::int64_t Turns = 1000000;
        for (std::int64_t n = 1; n <= Turns; ++n) {
            const std::int64_t prize = n % 36 == 0 ? 5000 : n % 36 <= 5 ? 1000 : 0;
            won += prize;
            run.record(n / 20, QStringLiteral("p%1").arg(n % 2), prize);
            const auto& series = run.averageNetPerTurn();
            if (n == 4000 || n == 4001 || n == 123457 || n == Turns) {
                QCOMPARE(series.back().turns, n);
                QVERIFY(near(series.back().netPerTurn, static_cast<double>(won - 300 * n) / n));
            }
        }
        const auto& series = run.averageNetPerTurn();
        for (std::int64_t n = 1; n <= LongRun::EveryTurnUpTo; ++n)
            QCOMPARE(series[static_cast<std::size_t>(n - 1)].turns, n);
        const double decades = std::log10(static_cast<double>(Turns) / LongRun::EveryTurnUpTo);
        QVERIFY2(series.size() <= LongRun::EveryTurnUpTo + LongRun::PointsPerDecade * decades + 2,
                 qPrintable(QString::number(series.size())));
        const double ratio = std::pow(10.0, 1.0 / LongRun::PointsPerDecade);
        for (std::size_t i = LongRun::EveryTurnUpTo; i + 1 < series.size(); ++i) {
            QVERIFY(series[i].turns > series[i - 1].turns);
            QVERIFY(static_cast<double>(series[i].turns) <=
                    std::ceil(static_cast<double>(series[i - 1].turns) * ratio) + 1);
        }
        QCOMPARE(run.everyone().games, Turns / 20 + 1);
        QCOMPARE(run.find(QStringLiteral("p0"))->turns.turns, Turns / 2);
        QCOMPARE(run.everyone().turns.won, won);
    }
};

QTEST_APPLESS_MAIN(LongRunTest)
#include "test_long_run.moc"
