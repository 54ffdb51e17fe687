// The figures of settled turns against exact values: the odds of a turn, the band at a few
// numbers of turns, and scripted settlements from none to thousands.

#include "board/TurnStatistics.h"

#include <cmath>
#include <QtTest>

namespace {
// sqrt(E[X²] − mean²) with E[X²] = (5000² + 5 × 1000²) / 36 and mean = 10000 / 36: the variance
// is 980 000 000 / 36².
const double ExactDeviation = std::sqrt(980000000.0) / 36;

// The tolerance is relative to the expected value `b` once that exceeds 1 in size and absolute
// below it, so an expected 0 still allows 1e-9. Against 10000 / 36 a difference of about 2.8e-7
// passes.
bool near(double a, double b, double tolerance = 1e-9)
{
    return std::abs(a - b) <= tolerance * std::max(1.0, std::abs(b));
}
} // namespace

// Expected values are worked out here from fractions of 36, not from the `odds` constants, so a
// wrong constant shows up as a mismatch. QTest runs a slot ending in `_data` first and then calls
// its namesake once for each row.
class TurnStatisticsTest : public QObject {
    Q_OBJECT
private slots:
    void oddsOfATurn()
    {
        QVERIFY(near(odds::MeanPrize, 10000.0 / 36));
        // Checked as text as well, because rounding to two decimals is what a reader gets to see.
        QCOMPARE(QString::number(odds::MeanPrize, 'f', 2), QStringLiteral("277.78"));
        QVERIFY(near(odds::MeanNet, 10000.0 / 36 - 300));
        QCOMPARE(QString::number(odds::MeanNet, 'f', 2), QStringLiteral("-22.22"));
        QVERIFY(near(odds::PrizeDeviation, ExactDeviation));
        QCOMPARE(QString::number(odds::PrizeDeviation, 'f', 1), QStringLiteral("869.6"));
    }

    // A turn costs 300 and returns 10000 / 36 on average, so the expected score falls by 800 / 36,
    // about 22.22, a turn. The half width grows with the square root of the turns: 1.96 deviations
    // after one, 19.6 after 100, 196 after 10000.
    void bandAfterTurns_data()
    {
        QTest::addColumn<double>("turns");
        QTest::addColumn<double>("expected");
        QTest::addColumn<double>("halfWidth");
        QTest::newRow("none") << 0.0 << 10000.0 << 0.0;
        QTest::newRow("one") << 1.0 << 10000 - 800 / 36.0 << 1.96 * ExactDeviation;
        QTest::newRow("100") << 100.0 << 10000 - 80000 / 36.0 << 19.6 * ExactDeviation;
        // The expected score is far below zero here, about -212222, so neither it nor the band may
        // be clamped at 0.
        QTest::newRow("10000") << 10000.0 << 10000 - 8000000 / 36.0 << 196 * ExactDeviation;
    }
    void bandAfterTurns()
    {
        QFETCH(double, turns);
        QFETCH(double, expected);
        QFETCH(double, halfWidth);
        QVERIFY(near(odds::expectedScore(turns), expected));
        QVERIFY(near(odds::bandHalfWidth(turns), halfWidth));
    }

    void beforeAnyTurnNothingIsAverage()
    {
        const TurnStatistics s;
        // With no turns there is nothing to divide by, so the averages and the deviations must
        // come back empty rather than as 0 or NaN.
        for (const TurnFigures* f : {&s.player(0), &s.player(1), &s.both()}) {
            QCOMPARE(f->turns, 0);
            QCOMPARE(f->net(), 0);
            QVERIFY(!f->prizePerTurn() && !f->netPerTurn() && !f->bigShare() && !f->smallShare() &&
                    !f->deviations());
        }
        QCOMPARE(s.score(0), 10000);
        // The starting 10000 is not an entry of the history, which begins with the first settled
        // turn.
        QVERIFY(s.scores(0).empty());
    }

    // Prizes given as runs: `count` turns of player `player` with `prize`.
    void figuresOfScriptedSettlements_data()
    {
        QTest::addColumn<QList<QList<int>>>("runs"); // {player, prize, count}
        QTest::addColumn<int>("player");             // 0, 1, or 2 for both
        // QTest checks each value against its column's type, hence the `ll` suffixes in the rows
        // below.
        QTest::addColumn<qint64>("turns");
        QTest::addColumn<qint64>("big");
        QTest::addColumn<qint64>("small");
        QTest::addColumn<qint64>("won");
        QTest::addColumn<double>("deviations");

        const double sd = ExactDeviation;
        QTest::newRow("no prize") << QList<QList<int>>{{0, 0, 1}} << 0 << 1ll << 0ll << 0ll << 0ll
                                  << -(10000.0 / 36) / sd;
        QTest::newRow("1000") << QList<QList<int>>{{0, 1000, 1}} << 0 << 1ll << 0ll << 1ll << 1000ll
                              << (1000 - 10000.0 / 36) / sd;
        QTest::newRow("5000") << QList<QList<int>>{{1, 5000, 1}} << 1 << 1ll << 1ll << 0ll << 5000ll
                              << (5000 - 10000.0 / 36) / sd;
        // Turns of both players interleaved, read three ways. Together they won 6000 against an
        // expected 1111.11 in 4 turns, and the deviation scales by the root of 4: 4888.89 /
        // 1739.16, about 2.81.
        const QList<QList<int>> game{{0, 0, 1}, {1, 1000, 1}, {0, 5000, 1}, {1, 0, 1}};
        QTest::newRow("both: player 0") << game << 0 << 2ll << 1ll << 0ll << 5000ll
                                        << (5000 - 20000.0 / 36) / (sd * std::sqrt(2.0));
        QTest::newRow("both: player 1") << game << 1 << 2ll << 0ll << 1ll << 1000ll
                                        << (1000 - 20000.0 / 36) / (sd * std::sqrt(2.0));
        QTest::newRow("both: together")
            << game << 2 << 4ll << 1ll << 1ll << 6000ll << (6000 - 40000.0 / 36) / (sd * 2);
        // 3600 turns with prizes exactly as often as the odds say: no distance from expected.
        const QList<QList<int>> asExpected{{0, 5000, 100}, {0, 1000, 500}, {0, 0, 3000}};
        // 100 × 5000 + 500 × 1000 = 1000000, which is also 3600 × 10000 / 36.
        QTest::newRow("3600 as expected")
            << asExpected << 0 << 3600ll << 100ll << 500ll << 1000000ll << 0.0;
        // The score ends at 10000 + 1000000 - 3000000 = -1990000, so scores must be able to go
        // negative.
        const QList<QList<int>> unlucky{{1, 0, 9000}, {1, 1000, 1000}};
        QTest::newRow("10000 without two ones")
            << unlucky << 1 << 10000ll << 0ll << 1000ll << 1000000ll
            << (1000000 - 100000000.0 / 36) / (sd * 100);
    }
    void figuresOfScriptedSettlements()
    {
        QFETCH(QList<QList<int>>, runs);
        QFETCH(int, player);
        QFETCH(qint64, turns);
        QFETCH(qint64, big);
        QFETCH(qint64, small);
        QFETCH(qint64, won);
        QFETCH(double, deviations);
        TurnStatistics s;
        for (const QList<int>& run : runs)
            for (int i = 0; i < run[2]; ++i)
                s.record(run[0], run[1]);
        const TurnFigures& f = player == 2 ? s.both() : s.player(player);
        QCOMPARE(f.turns, turns);
        QCOMPARE(f.staked(), 300 * turns);
        QCOMPARE(f.bigPrizes, big);
        QCOMPARE(f.smallPrizes, small);
        QCOMPARE(f.won, won);
        QCOMPARE(f.net(), won - 300 * turns);
        const auto n = static_cast<double>(turns);
        // Dereferencing these is valid only because every row has at least one turn for the chosen
        // player.
        QVERIFY(near(*f.prizePerTurn(), static_cast<double>(won) / n));
        QVERIFY(near(*f.netPerTurn(), static_cast<double>(won) / n - 300));
        QVERIFY(near(*f.bigShare(), static_cast<double>(big) / n));
        QVERIFY(near(*f.smallShare(), static_cast<double>(small) / n));
        QVERIFY2(std::abs(*f.deviations() - deviations) < 1e-9,
                 qPrintable(QString::number(*f.deviations())));
        // Score and history are kept per player, so the index 2 for both must not reach the calls
        // below.
        if (player == 2)
            return;
        QCOMPARE(s.score(player), 10000 + won - 300 * turns);
        QCOMPARE(static_cast<qint64>(s.scores(player).size()), turns);
        QCOMPARE(s.scores(player).back(), s.score(player));
    }

    // The score after every turn, in order: the plot's points.
    void scoresAfterEachTurn()
    {
        TurnStatistics s;
        s.record(0, 0);
        s.record(1, 5000);
        s.record(0, 1000);
        s.record(0, 0);
        // 10000 - 300 = 9700, then - 300 + 1000 = 10400, then - 300 = 10100; the other player's
        // turn in between adds no entry. The outer parentheses keep the list's commas from
        // splitting the macro's arguments.
        QCOMPARE(s.scores(0), (std::vector<std::int64_t>{9700, 10400, 10100}));
        QCOMPARE(s.scores(1), (std::vector<std::int64_t>{14700}));
    }
};

// No application object is created, as these tests use neither windows nor an event loop.
QTEST_APPLESS_MAIN(TurnStatisticsTest)
#include "test_turn_statistics.moc"
