/*
 * Shows how the game is going beside what the odds predict: a grid of figures for each player, for
 * both together and for the expectation, and a plot of the scores over the turns. The constructor
 * prepares the plot, Load fills in what stays fixed, and refresh then brings figures, plot and
 * spoken text up to date. The turns come from the TurnStatistics object; this window keeps only a
 * count of the scores it has already plotted.
 */
#include "forms/Statistics.h"

#include "app/Module.h"
#include "forms/StatisticsLayout.h"
#include "platform/controls/Menu.h"
#include "platform/controls/Twips.h"
#include "platform/program/Translations.h"

#include <algorithm>
#include <cmath>

using namespace platform;

namespace {
constexpr double ClientWidth = 9600, ClientHeight = 8415;

// What a figure shows before the first turn that would give it a value.
const QString NoValue = QStringLiteral("-");

// The language is chosen once at start-up; a figure is formatted at every settlement.
const QLocale& numbers()
{
    // Built at the first figure formatted and then kept, so the language must be settled before
    // that.
    static const QLocale locale = spokenLocale();
    return locale;
}

// Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
QString whole(double value)
{
    return numbers().toString(static_cast<qlonglong>(std::llround(value)));
}

QString decimal(double value)
{
    return numbers().toString(value, 'f', 2);
}

QString decimal(std::optional<double> value)
{
    return value ? decimal(*value) : NoValue;
}

// Takes a share of one, so 0.25 becomes 25 with two decimals. The text is translated in the
// context of Statistics, which a free function has to name.
QString percent(std::optional<double> share)
{
    return share ? Statistics::tr("%1 %").arg(decimal(*share * 100)) : NoValue;
}
} // namespace

Statistics::Statistics(const TurnStatistics& figures)
    : Form(tr("統計"), ClientWidth, ClientHeight, CloseBox::Hides), figures(figures),
      layout(*this, statisticsControls())
{
    setFont(makeFont({JapaneseGothic, 9.75}));
    onKey(*this, QKeySequence(Qt::Key_Escape), [this] { Hide(); });

    // The series are added in player order and kept by player index, which is how plotNewTurns
    // finds them again. In the legend, 0 and 1 are the players, 2 the expected curve and 3 the
    // band around it.
    Plot& p = plot();
    for (int player = 0; player < 2; ++player)
        series[static_cast<std::size_t>(player)] =
            p.addSeries(layout.get<Label>("Legend", player), odds::StartingScore);
    p.addBand(
        layout.get<Label>("Legend", 3),
        [](double n) { return odds::expectedScore(n) - odds::bandHalfWidth(n); },
        [](double n) { return odds::expectedScore(n) + odds::bandHalfWidth(n); });
    p.addCurve(layout.get<Label>("Legend", 2), [](double n) { return odds::expectedScore(n); });
    // Appending scores can change the plotted range; the tick captions then follow through this
    // signal, without a call from refresh.
    connect(&p, &Plot::rangeChanged, this, [this] { showRange(); });
    setFocusOrder({&p});
}

void Statistics::Load()
{
    showNames();
    showExpected();
    showRange();
    refresh();
}

// Figures are numbered row by row: row 0 starts at index 0 and row 1 at FigureColumns. The layout
// table must use the same numbering.
Label& Statistics::figure(int row, int column) const
{
    return layout.get<Label>("Figure", row * FigureColumns + column);
}

// A figure that stays as it was costs nothing: most of them stand still at a settlement.
void Statistics::setFigure(int row, int column, const QString& text)
{
    Label& label = figure(row, column);
    if (label.Caption() != text)
        label.setCaption(text);
}

// May be called after any number of turns, including none: unchanged figures are skipped, and only
// scores not yet plotted are appended.
void Statistics::refresh()
{
    for (int p = 0; p < 2; ++p)
        showColumn(p, figures.player(p), odds::StartingScore);
    // Two players start with two starting scores, so the joint score and its expectation begin at
    // twice the amount.
    showColumn(BothColumn, figures.both(), 2 * odds::StartingScore);
    plotNewTurns();
    plot().setTextEquivalent(textEquivalent());
}

// Fills one column from one set of figures. Before the first turn the score is the starting score,
// while values that do not exist yet show a dash.
void Statistics::showColumn(int column, const TurnFigures& f, double startingScore)
{
    const auto n = static_cast<double>(f.turns);
    setFigure(TurnsRow, column, whole(n));
    setFigure(StakedRow, column, whole(static_cast<double>(f.staked())));
    setFigure(BigPrizesRow, column, whole(static_cast<double>(f.bigPrizes)));
    setFigure(SmallPrizesRow, column, whole(static_cast<double>(f.smallPrizes)));
    setFigure(WonRow, column, whole(static_cast<double>(f.won)));
    setFigure(NetRow, column, whole(static_cast<double>(f.net())));
    setFigure(ScoreRow, column, whole(startingScore + static_cast<double>(f.net())));
    setFigure(ExpectedScoreRow, column, decimal(startingScore + odds::MeanNet * n));
    setFigure(PrizePerTurnRow, column, decimal(f.prizePerTurn()));
    setFigure(NetPerTurnRow, column, decimal(f.netPerTurn()));
    setFigure(BigShareRow, column, percent(f.bigShare()));
    setFigure(SmallShareRow, column, percent(f.smallShare()));
    setFigure(DeviationsRow, column, decimal(f.deviations()));
}

// Sets only the rows whose expectation does not depend on the number of turns, so once per load is
// enough. The deviation is zero because it is measured from the expectation itself.
void Statistics::showExpected()
{
    setFigure(PrizePerTurnRow, ExpectedColumn, decimal(odds::MeanPrize));
    setFigure(NetPerTurnRow, ExpectedColumn, decimal(odds::MeanNet));
    setFigure(BigShareRow, ExpectedColumn, percent(odds::BigChance));
    setFigure(SmallShareRow, ExpectedColumn, percent(odds::SmallChance));
    setFigure(DeviationsRow, ExpectedColumn, decimal(0.0));
}

// A name is a player's text: shown as typed, in plain text, in the header and the legend, and
// cut at its column's width rather than run into the next. The headers stand right-aligned over
// their figures.
void Statistics::showNames()
{
    for (int c = 0; c < FigureColumns; ++c) {
        Label& header = layout.get<Label>("Header", c);
        if (c < 2)
            header.setCaption(PlayerName[static_cast<std::size_t>(c)]);
        const int right = twipsToPixels(figureColumnRight(c));
        // Keeps the right edge fixed and limits the width. With x at 100 and the column ending at
        // 180, a header 120 wide is cut to 80, and one 50 wide moves to 130.
        const int width = std::min(header.width(), right - header.x());
        header.setGeometry(right - width, header.y(), width, header.height());
    }
    for (int p = 0; p < 2; ++p) {
        Label& legend = layout.get<Label>("Legend", p);
        // Read before the caption is set, because the label's width afterwards may be that of the
        // new text and the room would be lost.
        const int room = legend.width();
        legend.setCaption(PlayerName[static_cast<std::size_t>(p)]);
        legend.resize(std::min(legend.width(), room), legend.height());
    }
    // Each figure is read with its row's caption and its column's header.
    for (int r = 0; r < FigureRows; ++r)
        for (int c = 0; c < FigureColumns; ++c)
            figure(r, c).setAccessibleDescription(
                tr("%1、%2").arg(layout.get<Label>("Caption", r).Caption(),
                                 layout.get<Label>("Header", c).Caption()));
}

// plotted holds how many scores of each player the plot already has. With 3 plotted and 5 present,
// indices 3 and 4 are appended, so no turn is drawn twice.
void Statistics::plotNewTurns()
{
    for (std::size_t p = 0; p < 2; ++p) {
        const std::vector<std::int64_t>& scores = figures.scores(static_cast<int>(p));
        for (; plotted[p] < scores.size(); ++plotted[p])
            plot().append(series[p], static_cast<double>(scores[plotted[p]]));
    }
}

// Labels each axis at its ends and middle, values from top to bottom. The middle is rounded: after
// 5 steps it reads 3, for 2.5.
void Statistics::showRange()
{
    const Plot& p = plot();
    const double low = p.lowest(), high = p.highest(), steps = p.lastStep();
    layout.get<Label>("ValueTick", 0).setCaption(whole(high));
    layout.get<Label>("ValueTick", 1).setCaption(whole((low + high) / 2));
    layout.get<Label>("ValueTick", 2).setCaption(whole(low));
    layout.get<Label>("StepTick", 0).setCaption(whole(0));
    layout.get<Label>("StepTick", 1).setCaption(whole(steps / 2));
    layout.get<Label>("StepTick", 2).setCaption(whole(steps));
}

// Gives the plot's content in words, one line per player, for those who cannot see it.
QString Statistics::textEquivalent() const
{
    QStringList lines;
    for (int p = 0; p < 2; ++p) {
        const TurnFigures& f = figures.player(p);
        const QString& name = PlayerName[static_cast<std::size_t>(p)];
        if (f.turns == 0) {
            lines.append(tr("%1: まだターンがありません").arg(name));
            continue;
        }
        // The plural count is capped at a million so that it fits an int; the number shown comes
        // from n and is not capped.
        const auto n = static_cast<double>(f.turns);
        // The count picks the plural of the translation; the figures come formatted.
        lines.append(tr("%1: %2 ターン、得点 %3、期待値 %4、期待値からのずれは標準偏差の %5 倍",
                        nullptr, static_cast<int>(std::min<std::int64_t>(f.turns, 1000000)))
                         .arg(name, whole(n), whole(static_cast<double>(figures.score(p))),
                              decimal(odds::expectedScore(n)), decimal(f.deviations())));
    }
    return lines.join(QLatin1Char('\n'));
}
