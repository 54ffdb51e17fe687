#include "board/LongRun.h"

#include <algorithm>
#include <cmath>

namespace {
// The turns between two kept points beyond EveryTurnUpTo grow by this ratio.
const double KeptRatio = std::pow(10.0, 1.0 / LongRun::PointsPerDecade);
} // namespace

void LongRun::record(GameKey game, const QString& name, std::int64_t prize)
{
    auto found = index.find(name);
    if (found == index.end()) {
        found = index.insert(name, named.size());
        named.push_back(NamedRun{name, {}});
        gamesOfName.emplace_back();
    }
    RunFigures& own = named[*found].figures;
    QSet<GameKey>& ownGames = gamesOfName[*found];
    if (!ownGames.contains(game)) {
        ownGames.insert(game);
        own.games += 1;
    }
    if (!gamesOfAll.contains(game)) {
        gamesOfAll.insert(game);
        all.games += 1;
    }
    own.turns.count(prize);
    all.turns.count(prize);
    extendSeries();
}

const RunFigures* LongRun::find(const QString& name) const
{
    const auto found = index.find(name);
    return found == index.end() ? nullptr : &named[*found].figures;
}

// A point stays once its turn reaches the next kept one; in between, the latest point stands
// in for the turns since and gives way to the next.
void LongRun::extendSeries()
{
    const std::int64_t n = all.turns.turns;
    const AveragePoint point{n, *all.turns.netPerTurn()};
    if (lastPointPassing)
        series.back() = point;
    else
        series.push_back(point);
    lastPointPassing = n < nextKeptTurn;
    if (!lastPointPassing)
        nextKeptTurn = n < EveryTurnUpTo
                           ? n + 1
                           : std::max(n + 1, static_cast<std::int64_t>(
                                                 std::ceil(static_cast<double>(n) * KeptRatio)));
}
