#pragma once
// A history of many turns made quickly for the benchmarks: games of two of a few names, dice
// drawn with a turn's odds from a fixed sequence, written a game per transaction.

#include <cstdint>
#include <QString>

// Adds `turns` turns to the history in `folder` (made if need be), in games of 200 turns.
// Whether all were written.
bool fillHistory(const QString& folder, std::int64_t turns);
