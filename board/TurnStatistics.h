#pragma once
// The statistics of the settled turns: what each player staked and won, against what a turn is
// expected to pay. Plain figures, counted as each settlement ends; the game's labels are never
// read back. Nothing is kept between runs.

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace odds {
// One turn: the stake, and the prize with its chance (two ones 1/36, another double 5/36).
inline constexpr double Stake = 300;
inline constexpr double StartingScore = 10000;
inline constexpr double BigPrize = 5000, BigChance = 1.0 / 36;
inline constexpr double SmallPrize = 1000, SmallChance = 5.0 / 36;
// The mean prize of a turn, 10000/36, and what a turn leaves after its stake.
inline constexpr double MeanPrize = BigPrize * BigChance + SmallPrize * SmallChance;
inline constexpr double MeanNet = MeanPrize - Stake;
// The standard deviation of one turn's prize, sqrt(E[X²] − mean²); n turns have it times √n.
inline const double PrizeDeviation =
    std::sqrt(BigPrize * BigPrize * BigChance + SmallPrize * SmallPrize * SmallChance -
              MeanPrize * MeanPrize);
// Where a sum of independent turns lies 95 % of the time, in the normal approximation.
inline constexpr double Band95 = 1.96;

// The expected score after n turns, and the half width of the 95 % band around it.
inline double expectedScore(double turns)
{
    return StartingScore + MeanNet * turns;
}
inline double bandHalfWidth(double turns)
{
    return Band95 * PrizeDeviation * std::sqrt(turns);
}
} // namespace odds

// The figures of a group of turns: one player's, or both players' together.
struct TurnFigures {
    std::int64_t turns = 0;
    std::int64_t bigPrizes = 0;   // two ones: 5000
    std::int64_t smallPrizes = 0; // another double: 1000
    std::int64_t won = 0;         // points won

    // Counts one turn that paid `prize` (0, 1000 or 5000).
    void count(std::int64_t prize);

    std::int64_t staked() const { return turns * static_cast<std::int64_t>(odds::Stake); }
    std::int64_t net() const { return won - staked(); }
    // Per turn and as shares of the turns; none before the first turn.
    std::optional<double> prizePerTurn() const { return perTurn(static_cast<double>(won)); }
    std::optional<double> netPerTurn() const { return perTurn(static_cast<double>(net())); }
    std::optional<double> bigShare() const { return perTurn(static_cast<double>(bigPrizes)); }
    std::optional<double> smallShare() const { return perTurn(static_cast<double>(smallPrizes)); }
    // How many standard deviations the points won stand from what the turns are expected to
    // win; the same as the score's distance from its expected score.
    std::optional<double> deviations() const;

private:
    std::optional<double> perTurn(double amount) const;
};

class TurnStatistics {
public:
    // Counts one settled turn of `player` (0 or 1) that paid `prize` (0, 1000 or 5000).
    void record(int player, std::int64_t prize);

    const TurnFigures& player(int p) const { return players[static_cast<std::size_t>(p)]; }
    const TurnFigures& both() const { return together; }
    // The score of `player` after each of its settled turns, the first one after turn 1.
    const std::vector<std::int64_t>& scores(int p) const
    {
        return history[static_cast<std::size_t>(p)];
    }
    std::int64_t score(int p) const;

private:
    std::array<TurnFigures, 2> players;
    TurnFigures together;
    std::array<std::vector<std::int64_t>, 2> history;
};
