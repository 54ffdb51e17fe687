#pragma once
// The long run of every recorded turn: per name as typed and everyone together, the games and the
// turn figures, and everyone's average net per turn as a series of a bounded number of points.
// Plain figures; recording one turn costs O(1) amortised, however many turns came before.

#include "board/TurnStatistics.h"

#include <cstdint>
#include <QHash>
#include <QSet>
#include <QString>
#include <vector>

// The figures of one name, or of everyone: in how many games it settled a turn, and those turns.
struct RunFigures {
    std::int64_t games = 0;
    TurnFigures turns;
};

struct NamedRun {
    QString name; // as typed, so "Bob" and "bob" are two names
    RunFigures figures;
};

// Everyone's average net per turn once `turns` turns were recorded.
struct AveragePoint {
    std::int64_t turns = 0;
    double netPerTurn = 0;
};

class LongRun {
public:
    // Any value that tells one game from another; the turns of games may come in any order.
    using GameKey = std::int64_t;

    // Every turn up to this many is a point of the series; later ones are thinned so that the
    // points stand apart by a constant ratio of turns, PointsPerDecade to each tenfold.
    static constexpr std::int64_t EveryTurnUpTo = 4000;
    static constexpr int PointsPerDecade = 500;

    // Counts one settled turn of `name` in game `game` that paid `prize` (0, 1000 or 5000).
    void record(GameKey game, const QString& name, std::int64_t prize);

    const RunFigures& everyone() const { return all; }
    // Each name, in the order it first settled a turn.
    const std::vector<NamedRun>& names() const { return named; }
    // The figures of `name`, or null when it settled no recorded turn.
    const RunFigures* find(const QString& name) const;

    // Everyone's average net per turn after each kept turn, in order of turns; the last point is
    // always the latest turn. Never more than EveryTurnUpTo + PointsPerDecade per tenfold beyond.
    const std::vector<AveragePoint>& averageNetPerTurn() const { return series; }

    bool empty() const { return all.turns.turns == 0; }

private:
    void extendSeries();

    RunFigures all;
    std::vector<NamedRun> named;
    QHash<QString, std::size_t> index;      // into named
    std::vector<QSet<GameKey>> gamesOfName; // beside named
    QSet<GameKey> gamesOfAll;
    std::vector<AveragePoint> series;
    bool lastPointPassing = false; // the last point stands only until the next turn replaces it
    std::int64_t nextKeptTurn = 1;
};
