/*
 * Adds each turn to its player's figures and to the joint ones, and derives scores and averages
 * from those counts.
 */
#include "board/TurnStatistics.h"

void TurnFigures::count(std::int64_t prize)
{
    turns += 1;
    won += prize;
    if (prize == static_cast<std::int64_t>(odds::BigPrize))
        bigPrizes += 1;
    else if (prize == static_cast<std::int64_t>(odds::SmallPrize))
        smallPrizes += 1;
}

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
    // 36 turns that won 10000 in all give about 0, being exactly the expected sum.
    return (static_cast<double>(won) - odds::MeanPrize * n) / (odds::PrizeDeviation * std::sqrt(n));
}

void TurnStatistics::record(int player, std::int64_t prize)
{
    const auto p = static_cast<std::size_t>(player);
    players[p].count(prize);
    together.count(prize);
    // Must follow the count, which score() reads: a first turn paying 1000 appends 10000 + 1000 -
    // 300 = 10700.
    history[p].push_back(score(player));
}

std::int64_t TurnStatistics::score(int p) const
{
    return static_cast<std::int64_t>(odds::StartingScore) + player(p).net();
}
