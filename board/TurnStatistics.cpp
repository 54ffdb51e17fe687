/*
 * Keeps running totals per player and for both together, plus each player's score history, from
 * which averages and deviations are worked out on demand.
 */
#include "board/TurnStatistics.h"

namespace {
void add(TurnFigures& figures, std::int64_t prize)
{
    figures.turns += 1;
    figures.won += prize;
    if (prize == static_cast<std::int64_t>(odds::BigPrize))
        figures.bigPrizes += 1;
    else if (prize == static_cast<std::int64_t>(odds::SmallPrize))
        figures.smallPrizes += 1;
}
} // namespace

std::optional<double> TurnFigures::perTurn(double amount) const
{
    if (turns == 0)
        return std::nullopt;
    return amount / static_cast<double>(turns);
}

std::optional<double> TurnFigures::deviations() const
{
    if (turns == 0)
        return std::nullopt;
    const auto n = static_cast<double>(turns);
    // 36 turns are expected to win 10000, so winning exactly that gives 0 deviations.
    return (static_cast<double>(won) - odds::MeanPrize * n) / (odds::PrizeDeviation * std::sqrt(n));
}

void TurnStatistics::record(int player, std::int64_t prize)
{
    const auto p = static_cast<std::size_t>(player);
    add(players[p], prize);
    add(together, prize);
    // Appended after the totals are updated, since score reads them: a first turn paying 1000
    // stores 10000 + 1000 - 300 = 10700.
    history[p].push_back(score(player));
}

std::int64_t TurnStatistics::score(int p) const
{
    return static_cast<std::int64_t>(odds::StartingScore) + player(p).net();
}
