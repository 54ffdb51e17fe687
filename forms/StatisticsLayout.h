#pragma once
// The statistics window's controls in twips, on two pages that stand in the same place: this
// game's (a table of figures, one row per figure and one column per player, both together and the
// expected value, and beside it the plot of the scores with its axis captions and legend) and the
// long run of every kept turn (the same table per name and for everyone, and the plot of
// everyone's average net per turn). Below the tables, the buttons that turn the page and forget
// the kept turns, and what is said of their keeping.

#include "platform/layout/Layout.h"

#include <span>

std::span<const platform::ControlRow> statisticsControls();

// The rows of this game's table of figures, top to bottom; each is a label "Caption" and the
// labels "Figure" (row * FigureColumns + column): player 0, player 1, both, expected.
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

// The rows of the long run's table: labels "RunCaption" and "RunFigure" (row * FigureColumns +
// column): the name of player 0, of player 1, everyone, expected. Its headers are "RunHeader".
inline constexpr int RunRows = 11;
enum RunRow {
    RunGamesRow,
    RunTurnsRow,
    RunStakedRow,
    RunBigPrizesRow,
    RunSmallPrizesRow,
    RunWonRow,
    RunNetRow,
    RunNetPerTurnRow,
    RunBigShareRow,
    RunSmallShareRow,
    RunDeviationsRow
};
inline constexpr int EveryoneColumn = 2;

// The names of the controls of each page, which show only with their page.
std::span<const char* const> gamePageControls();
std::span<const char* const> longRunPageControls();

// The window's client area, in twips.
double statisticsWidth();
double statisticsHeight();
