#pragma once
// The statistics window, on two pages: this game's settled turns' figures beside what a turn is
// expected to pay, with a plot of each player's score after every settled turn against the
// expected score and the band where it lies 95 % of the time; and the long run of every turn kept
// on this computer, per name of the two players and for everyone, with a plot of everyone's
// average net per turn against its expected value and band. Its buttons turn the page and forget
// the kept turns, after asking; it says when turns are not being kept. Not modal; its close box
// and Escape hide it, and it opens again where it was left. Made when first opened; the board
// refreshes this game's page as each settlement ends, the kept turns their own.

#include "board/TurnStatistics.h"
#include "platform/controls/Form.h"
#include "platform/controls/Plot.h"
#include "platform/layout/Layout.h"

#include <array>
#include <QPointer>

class LongRun;
class TurnHistory;
struct RunFigures;

class Statistics : public platform::Form {
    Q_OBJECT
public:
    // Reads `figures`, which must outlive the window, and the long run of `history` where there
    // is one (without it the long run stays empty and nothing can be forgotten).
    explicit Statistics(const TurnStatistics& figures, TurnHistory* history = nullptr);

    void Load() override;
    // Shows this game's figures as they stand; runs in a settlement, so it pumps no events.
    void refresh();
    // Shows the long run as it stands, where its page is shown; pumps no events.
    void refreshLongRun();

    // Which page shows; the page button turns it.
    bool showsLongRun() const { return longRunShown; }
    void showLongRun(bool shown);

    const platform::Controls& controls() const { return layout; }
    platform::Plot& plot() const { return layout.get<platform::Plot>("Plot"); }
    platform::Plot& longRunPlot() const { return layout.get<platform::Plot>("RunPlot"); }

private:
    const LongRun& longRun() const;
    platform::Label& figure(int row, int column) const;
    void setFigure(int row, int column, const QString& text);
    void setRunFigure(int row, int column, const QString& text);
    void showColumn(int column, const TurnFigures& figures, double startingScore);
    void showRunColumn(int column, const RunFigures* figures);
    void showExpected();
    void showNames();
    void describeFigures(const char* caption, const char* header, const char* figure, int rows);
    void plotNewTurns();
    void plotLongRun();
    void showRange();
    void showLongRunRange();
    void showState();
    // Asks whether to forget every kept turn, and forgets them on Yes.
    void forgetAfterAsking();
    QString textEquivalent() const;
    QString longRunEquivalent() const;

    const TurnStatistics& figures;
    QPointer<TurnHistory> history;
    platform::Controls layout;
    std::array<int, 2> series{};
    std::array<std::size_t, 2> plotted{};
    int everyone = 0; // the long run's series
    bool longRunShown = false;
};
