#pragma once
// The statistics window: the settled turns' figures beside what a turn is expected to pay, and a
// plot of each player's score after every settled turn against the expected score and the band
// where it lies 95 % of the time. Not modal; its close box and Escape hide it, and it opens again
// where it was left. Made when first opened; the board refreshes it as each settlement ends.

#include "board/TurnStatistics.h"
#include "platform/controls/Form.h"
#include "platform/controls/Plot.h"
#include "platform/layout/Layout.h"

#include <array>

class Statistics : public platform::Form {
    Q_OBJECT
public:
    // Reads `figures`, which must outlive the window.
    explicit Statistics(const TurnStatistics& figures);

    void Load() override;
    // Shows the figures as they stand; runs in a settlement, so it pumps no events.
    void refresh();

    const platform::Controls& controls() const { return layout; }
    platform::Plot& plot() const { return layout.get<platform::Plot>("Plot"); }

private:
    platform::Label& figure(int row, int column) const;
    void setFigure(int row, int column, const QString& text);
    void showColumn(int column, const TurnFigures& figures, double startingScore);
    void showExpected();
    void showNames();
    void plotNewTurns();
    void showRange();
    QString textEquivalent() const;

    const TurnStatistics& figures;
    platform::Controls layout;
    std::array<int, 2> series{};
    std::array<std::size_t, 2> plotted{};
};
