#pragma once
// The statistics window's controls in twips: a table of figures, one row per figure and one
// column per player, both together and the expected value, then the plot of the scores with its
// axis captions, legend and a note on the band.

#include "platform/layout/Layout.h"

#include <span>

std::span<const platform::ControlRow> statisticsControls();

// The rows of the table of figures, top to bottom; each is a label "Caption" and the labels
// "Figure" (row * FigureColumns + column): player 0, player 1, both, expected.
inline constexpr int FigureRows = 13;
inline constexpr int FigureColumns = 4;
enum FigureRow {
    TurnsRow,
    StakedRow,
    BigPrizesRow,
    SmallPrizesRow,
    WonRow,
    NetRow,
    ScoreRow,
    ExpectedScoreRow,
    PrizePerTurnRow,
    NetPerTurnRow,
    BigShareRow,
    SmallShareRow,
    DeviationsRow
};
// The right edge of a column of figures, in twips from the window's left.
double figureColumnRight(int column);
inline constexpr int BothColumn = 2;
inline constexpr int ExpectedColumn = 3;
