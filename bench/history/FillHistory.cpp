/*
 * Builds each game in memory and writes its record, then its turns as one batch, stopping at the
 * first failed write. A fixed seed supplies the dice and a simulated clock the times, so equal
 * arguments yield equal turns.
 */
#include "FillHistory.h"

#include "history/HistoryDatabase.h"
#include "history/TurnHistory.h"

#include <array>
#include <vector>

namespace {
constexpr std::int64_t TurnsPerGame = 200;
const std::array<QString, 6> Names{QStringLiteral("山田"), QStringLiteral("Bob"),
                                   QStringLiteral("佐藤"), QStringLiteral("Alice"),
                                   QStringLiteral("鈴木"), QStringLiteral("Carol")};

// Two faces from a fixed sequence: each of the 36 pairs as often as the dice give it.
std::array<int, 2> nextFaces(std::uint32_t& state)
{
    state = state * 1664525u + 1013904223u;
    // The low bits of such a generator repeat soonest, so eight are dropped; a roll of 13 gives
    // faces 3 and 2.
    const std::uint32_t roll = (state >> 8) % 36;
    return {static_cast<int>(roll / 6) + 1, static_cast<int>(roll % 6) + 1};
}
} // namespace

bool fillHistory(const QString& folder, std::int64_t turns)
{
    auto [database, opening] = HistoryDatabase::open(folder);
    if (!database)
        return false;
    std::uint32_t state = 2027;
    QDateTime when = QDateTime::fromString(QStringLiteral("2027-01-01T00:00:00Z"), Qt::ISODate);
    for (std::int64_t done = 0, game = 0; done < turns; ++game) {
        KeptGame kept{0, when, Names[game % 6], Names[(game + 1) % 6]};
        if (!database->addGame(kept))
            return false;
        std::vector<KeptTurn> played;
        std::array<std::int64_t, 2> scores{10000, 10000};
        // The second test cuts the last game short: 450 turns make games of 200, 200 and 50.
        for (std::int64_t t = 0; t < TurnsPerGame && done < turns; ++t, ++done) {
            const int player = static_cast<int>(t % 2);
            const auto faces = nextFaces(state);
            const std::int64_t prize = faces[0] != faces[1] ? 0 : faces[0] == 1 ? 5000 : 1000;
            // Each turn costs 300, so two ones net 4700.
            scores[player] += prize - 300;
            // Runs on across games: the second starts at 00:13:20, the time of the first one's
            // last turn.
            when = when.addSecs(4);
            played.push_back(KeptTurn{when, player, player ? kept.name1 : kept.name0, faces, prize,
                                      scores[player]});
        }
        if (!database->addTurns(kept, played))
            return false;
    }
    return true;
}
