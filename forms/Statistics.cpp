/*
 * Shows how the dice have fallen against what the odds predict, on two pages: the game being
 * played and the long run of kept turns. Load() fills both pages once. After that refresh() brings
 * the game's page up to date when a turn settles, while the history's signals drive the long run's
 * page and the line about where turns are kept. Both pages follow one pattern: figures go into
 * label arrays addressed by row and column, points go to a plot, and the plot's rangeChanged
 * signal rewrites the tick labels. The history may be absent, and the long run is then empty.
 */
#include "forms/Statistics.h"

#include "app/Module.h"
#include "forms/StatisticsLayout.h"
#include "history/TurnHistory.h"
#include "platform/controls/Menu.h"
#include "platform/controls/MessageBox.h"
#include "platform/controls/Twips.h"
#include "platform/program/Translations.h"

#include <algorithm>
#include <cmath>
#include <QDir>

using namespace platform;

namespace {
// What a figure shows before the first turn that would give it a value.
const QString NoValue = QStringLiteral("-");

// The language is chosen once at start-up; a figure is formatted at every settlement.
const QLocale& numbers()
{
    // Built at the first call and kept for good, so nothing may format a figure before the
    // language is chosen.
    static const QLocale locale = spokenLocale();
    return locale;
}

// Rounds halves away from zero: 12.5 gives 13 and -12.5 gives -13. Counts arrive here as doubles,
// which hold whole numbers exactly up to 2^53.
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

// Takes a fraction, not a percentage: 1/36 shows as 2.78 %, with the locale's decimal separator.
QString percent(std::optional<double> share)
{
    return share ? Statistics::tr("%1 %").arg(decimal(*share * 100)) : NoValue;
}
} // namespace

// `history` may be null, so every method that uses it tests it first. Closing the window only
// hides it: its plots, and the count of turns already plotted, live on until it is shown again.
Statistics::Statistics(const TurnStatistics& figures, TurnHistory* history)
    : Form(tr("統計"), statisticsWidth(), statisticsHeight(), CloseBox::Hides), figures(figures),
      history(history), layout(*this, statisticsControls())
{
    setFont(makeFont({JapaneseGothic, 9.75}));
    onKey(*this, QKeySequence(Qt::Key_Escape), [this] { Hide(); });

    Plot& p = plot();
    // The handles are kept because plotNewTurns() appends to these series by player. Each line
    // begins at the starting score, before any turn.
    for (int player = 0; player < 2; ++player)
        series[static_cast<std::size_t>(player)] =
            p.addSeries(layout.get<Label>("Legend", player), odds::StartingScore);
    p.addBand(
        layout.get<Label>("Legend", 3),
        [](double n) { return odds::expectedScore(n) - odds::bandHalfWidth(n); },
        [](double n) { return odds::expectedScore(n) + odds::bandHalfWidth(n); });
    p.addCurve(layout.get<Label>("Legend", 2), [](double n) { return odds::expectedScore(n); });
    connect(&p, &Plot::rangeChanged, this, [this] { showRange(); });

    // Everyone's average net per turn after n turns, against its expected value and its band.
    Plot& run = longRunPlot();
    run.setLogarithmicSteps(10);
    // bandHalfWidth(n) belongs to the total after n turns, so it is divided by n to fit an average
    // per turn. A half width of 600 after 100 turns, say, leaves 6 either side of the mean.
    run.addBand(
        layout.get<Label>("RunLegend", 2),
        [](double n) { return odds::MeanNet - odds::bandHalfWidth(n) / n; },
        [](double n) { return odds::MeanNet + odds::bandHalfWidth(n) / n; });
    run.addCurve(layout.get<Label>("RunLegend", 1), [](double) { return odds::MeanNet; });
    everyone = run.addSeries(layout.get<Label>("RunLegend", 0), odds::MeanNet);
    // Leaves the line without points until plotLongRun() supplies them: with no kept turn there is
    // no average to draw.
    run.setPoints(everyone, {});
    connect(&run, &Plot::rangeChanged, this, [this] { showLongRunRange(); });

    auto& page = layout.get<CommandButton>("PageButton");
    auto& forget = layout.get<CommandButton>("ForgetButton");
    connect(&page, &CommandButton::clicked, this, [this] { showLongRun(!longRunShown); });
    connect(&forget, &CommandButton::clicked, this, [this] { forgetAfterAsking(); });
    layout.get<Label>("HistoryState").setWordWrap(true); // a folder's name may be long
    setFocusOrder({&p, &run, &page, &forget});
    // With this window as the receiver, Qt drops both connections when either side is destroyed.
    if (history) {
        connect(history, &TurnHistory::longRunChanged, this, [this] { refreshLongRun(); });
        connect(history, &TurnHistory::stateChanged, this, [this] { showState(); });
    }
}

// Names and expected values are written here alone, as no later refresh touches them. The two
// range methods are called directly so that the ticks have text even if no rangeChanged signal has
// come yet.
void Statistics::Load()
{
    showNames();
    showExpected();
    showRange();
    showLongRunRange();
    refresh();
    refreshLongRun();
    showState();
    showLongRun(false);
}

// Only the controls of the page shown are on the window, so that a screen reader and the Tab key
// find those alone.
void Statistics::showLongRun(bool shown)
{
    longRunShown = shown;
    const auto onPage = [](std::span<const char* const> page, const QString& name) {
        return std::any_of(page.begin(), page.end(),
                           [&](const char* n) { return name == QLatin1String(n); });
    };
    // Direct children only: whatever sits inside a container is shown and hidden with it. A
    // control named in neither list keeps the visibility it has.
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QString name = control->objectName();
        if (onPage(gamePageControls(), name))
            control->setVisible(!shown);
        else if (onPage(longRunPageControls(), name))
            control->setVisible(shown);
    }
    // The caption names the page a click leads to, not the one in view.
    layout.get<CommandButton>("PageButton")
        .setCaption(shown ? tr("このゲーム") : tr("これまでの記録"));
}

void Statistics::forgetAfterAsking()
{
    if (!history)
        return;
    const int answer =
        MsgBox(tr("これまでに記録したすべてのゲームとターンを消します。よろしいですか ?"),
               vbYesNo + vbExclamation, tr("記録を消す"));
    // Tested a second time because the message box handles events while it waits, and the history
    // may be gone by the time the answer comes.
    if (answer == vbYes && history)
        history->forget();
}

// Why the turns are not being kept, or that a file was set aside; while all is well, where they
// are kept.
void Statistics::showState()
{
    // The state's own sentence comes first. Only when it is empty and turns are being kept does
    // the path take its place; with neither, the label is left empty and hidden.
    QString sentence = history ? history->state().sentence() : QString();
    if (sentence.isEmpty() && history && history->state().kind == HistoryState::Kind::Keeping)
        sentence = tr("ターンを %1 に記録しています。")
                       .arg(QDir::toNativeSeparators(
                           QDir(history->state().folder).filePath(TurnHistory::FileName)));
    Label& state = layout.get<Label>("HistoryState");
    if (state.Caption() != sentence)
        state.setCaption(sentence);
    state.setVisible(!sentence.isEmpty());
    // Forgetting is offered in every state but NotKeeping, so also in one that has something to
    // report.
    const bool keeping = history && history->state().kind != HistoryState::Kind::NotKeeping;
    layout.get<CommandButton>("ForgetButton").setEnabled(keeping);
}

// The figures form one control array, row after row: if there were four columns, row 2, column 1
// would be element 9. The layout has to list them in that order.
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

// The long run's labels are a separate array with the same number of columns, so the column
// constants serve both pages.
void Statistics::setRunFigure(int row, int column, const QString& text)
{
    Label& label = layout.get<Label>("RunFigure", row * FigureColumns + column);
    if (label.Caption() != text)
        label.setCaption(text);
}

// Without a history the long run is an empty one.
const LongRun& Statistics::longRun() const
{
    // Static because a reference to it is returned and has to outlast the call.
    static const LongRun none;
    return history ? history->longRun() : none;
}

// Players are looked up by name, so two players of the same name show the same figures. find()
// gives a null pointer for a name without kept turns, which showRunColumn() accepts.
void Statistics::refreshLongRun()
{
    const LongRun& run = longRun();
    for (int p = 0; p < 2; ++p)
        showRunColumn(p, run.find(PlayerName[static_cast<std::size_t>(p)]));
    showRunColumn(EveryoneColumn, &run.everyone());
    plotLongRun();
}

// A name with no kept turn shows noughts, as a player with no turn in this game does.
void Statistics::showRunColumn(int column, const RunFigures* run)
{
    static const RunFigures none;
    const RunFigures& r = run ? *run : none;
    const TurnFigures& f = r.turns;
    setRunFigure(RunGamesRow, column, whole(static_cast<double>(r.games)));
    setRunFigure(RunTurnsRow, column, whole(static_cast<double>(f.turns)));
    setRunFigure(RunStakedRow, column, whole(static_cast<double>(f.staked())));
    setRunFigure(RunBigPrizesRow, column, whole(static_cast<double>(f.bigPrizes)));
    setRunFigure(RunSmallPrizesRow, column, whole(static_cast<double>(f.smallPrizes)));
    setRunFigure(RunWonRow, column, whole(static_cast<double>(f.won)));
    setRunFigure(RunNetRow, column, whole(static_cast<double>(f.net())));
    // Averages and shares are optional values and show a dash when they have none, unlike the
    // plain counts above.
    setRunFigure(RunNetPerTurnRow, column, decimal(f.netPerTurn()));
    setRunFigure(RunBigShareRow, column, percent(f.bigShare()));
    setRunFigure(RunSmallShareRow, column, percent(f.smallShare()));
    setRunFigure(RunDeviationsRow, column, decimal(f.deviations()));
}

// Replaces the whole line instead of appending as plotNewTurns() does. Each point carries its own
// turn count, so the points need not be one turn apart.
void Statistics::plotLongRun()
{
    const std::vector<AveragePoint>& averages = longRun().averageNetPerTurn();
    std::vector<QPointF> points;
    points.reserve(averages.size());
    for (const AveragePoint& a : averages)
        points.emplace_back(static_cast<double>(a.turns), a.netPerTurn);
    longRunPlot().setPoints(everyone, points);
    longRunPlot().setTextEquivalent(longRunEquivalent());
}

void Statistics::showLongRunRange()
{
    const Plot& p = longRunPlot();
    const double low = p.lowest(), high = p.highest(), steps = p.lastStep();
    layout.get<Label>("RunValueTick", 0).setCaption(whole(high));
    layout.get<Label>("RunValueTick", 1).setCaption(whole((low + high) / 2));
    layout.get<Label>("RunValueTick", 2).setCaption(whole(low));
    layout.get<Label>("RunStepTick", 0).setCaption(whole(1));
    // On a logarithmic axis from 1 to `steps` the middle is the square root: for 10000 turns the
    // ticks read 1, 100 and 10000, where half the count would label the wrong place.
    layout.get<Label>("RunStepTick", 1).setCaption(whole(std::sqrt(steps)));
    layout.get<Label>("RunStepTick", 2).setCaption(whole(steps));
}

// Says the long run's plot in words. The early return keeps n from being zero in the division
// below. The count passed for the plural is capped so that it fits an int; the count in the text
// is not, so 3000000000 turns still appear in full.
QString Statistics::longRunEquivalent() const
{
    const TurnFigures& f = longRun().everyone().turns;
    if (f.turns == 0)
        return tr("全員: まだ記録がありません");
    const auto n = static_cast<double>(f.turns);
    const double band = odds::bandHalfWidth(n) / n;
    // The count picks the plural of the translation; the figures come formatted.
    return tr("全員: %1 ターン、１ターンあたりの差し引きの平均 %2、期待値 %3、95 % の範囲 %4 から "
              "%5",
              nullptr, static_cast<int>(std::min<std::int64_t>(f.turns, 1000000)))
        .arg(whole(n), decimal(f.netPerTurn()), decimal(odds::MeanNet),
             decimal(odds::MeanNet - band), decimal(odds::MeanNet + band));
}

// Can be called at any time and any number of times: the figures are set anew, and the plot takes
// only the turns it lacks. Both players together start from two starting scores.
void Statistics::refresh()
{
    for (int p = 0; p < 2; ++p)
        showColumn(p, figures.player(p), odds::StartingScore);
    showColumn(BothColumn, figures.both(), 2 * odds::StartingScore);
    plotNewTurns();
    plot().setTextEquivalent(textEquivalent());
}

void Statistics::showColumn(int column, const TurnFigures& f, double startingScore)
{
    const auto n = static_cast<double>(f.turns);
    setFigure(TurnsRow, column, whole(n));
    setFigure(StakedRow, column, whole(static_cast<double>(f.staked())));
    setFigure(BigPrizesRow, column, whole(static_cast<double>(f.bigPrizes)));
    setFigure(SmallPrizesRow, column, whole(static_cast<double>(f.smallPrizes)));
    setFigure(WonRow, column, whole(static_cast<double>(f.won)));
    setFigure(NetRow, column, whole(static_cast<double>(f.net())));
    // The score is derived from the net, not read from the board: a start of 10000 and a net of
    // 100 give 10100. The next row puts the mean net of n turns in place of the actual one, and
    // keeps decimals because that is seldom a whole number.
    setFigure(ScoreRow, column, whole(startingScore + static_cast<double>(f.net())));
    setFigure(ExpectedScoreRow, column, decimal(startingScore + odds::MeanNet * n));
    setFigure(PrizePerTurnRow, column, decimal(f.prizePerTurn()));
    setFigure(NetPerTurnRow, column, decimal(f.netPerTurn()));
    setFigure(BigShareRow, column, percent(f.bigShare()));
    setFigure(SmallShareRow, column, percent(f.smallShare()));
    setFigure(DeviationsRow, column, decimal(f.deviations()));
}

// Only rows that do not depend on the number of turns have a fixed expected value, so the others
// are left alone in this column. Deviations are counted from the expected value, hence 0.
void Statistics::showExpected()
{
    setFigure(PrizePerTurnRow, ExpectedColumn, decimal(odds::MeanPrize));
    setFigure(NetPerTurnRow, ExpectedColumn, decimal(odds::MeanNet));
    setFigure(BigShareRow, ExpectedColumn, percent(odds::BigChance));
    setFigure(SmallShareRow, ExpectedColumn, percent(odds::SmallChance));
    setFigure(DeviationsRow, ExpectedColumn, decimal(0.0));
    setRunFigure(RunNetPerTurnRow, ExpectedColumn, decimal(odds::MeanNet));
    setRunFigure(RunBigShareRow, ExpectedColumn, percent(odds::BigChance));
    setRunFigure(RunSmallShareRow, ExpectedColumn, percent(odds::SmallChance));
    setRunFigure(RunDeviationsRow, ExpectedColumn, decimal(0.0));
}

// A name is a player's text: shown as typed, in plain text, in the header and the legend, and
// cut at its column's width rather than run into the next. The headers stand right-aligned over
// their figures.
void Statistics::showNames()
{
    for (const char* name : {"Header", "RunHeader"})
        for (int c = 0; c < FigureColumns; ++c) {
            Label& header = layout.get<Label>(name, c);
            if (c < 2)
                header.setCaption(PlayerName[static_cast<std::size_t>(c)]);
            // The label keeps its right edge on the column's and gets at most the room from its
            // present left to there. With the edge at 400 and the left at 300, a name 130 wide is
            // cut to 100, and one 60 wide moves to 340. Since x() is read before the move, a
            // second run would start from the narrowed place.
            const int right = twipsToPixels(figureColumnRight(c));
            const int width = std::min(header.width(), right - header.x());
            header.setGeometry(right - width, header.y(), width, header.height());
        }
    for (int p = 0; p < 2; ++p) {
        Label& legend = layout.get<Label>("Legend", p);
        // Measured before the caption is set, as a label that sizes itself to its text would no
        // longer tell how much room the layout gave it.
        const int room = legend.width();
        legend.setCaption(PlayerName[static_cast<std::size_t>(p)]);
        legend.resize(std::min(legend.width(), room), legend.height());
    }
    // Comes last because the descriptions copy the header captions, which hold the players' names
    // only from here on.
    describeFigures("Caption", "Header", "Figure", FigureRows);
    describeFigures("RunCaption", "RunHeader", "RunFigure", RunRows);
}

// Each figure is read with its row's caption and its column's header.
void Statistics::describeFigures(const char* caption, const char* header, const char* figure,
                                 int rows)
{
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < FigureColumns; ++c)
            layout.get<Label>(figure, r * FigureColumns + c)
                .setAccessibleDescription(tr("%1、%2").arg(layout.get<Label>(caption, r).Caption(),
                                                           layout.get<Label>(header, c).Caption()));
}

// `plotted` counts the scores already drawn for each player: with 3 drawn and 5 present, those at
// 3 and 4 are added. A window first opened in mid-game so catches up on all earlier turns. This
// relies on the scores only growing; a shorter list would add nothing and leave the old line
// standing.
void Statistics::plotNewTurns()
{
    for (std::size_t p = 0; p < 2; ++p) {
        const std::vector<std::int64_t>& scores = figures.scores(static_cast<int>(p));
        for (; plotted[p] < scores.size(); ++plotted[p])
            plot().append(series[p], static_cast<double>(scores[plotted[p]]));
    }
}

void Statistics::showRange()
{
    const Plot& p = plot();
    const double low = p.lowest(), high = p.highest(), steps = p.lastStep();
    layout.get<Label>("ValueTick", 0).setCaption(whole(high));
    layout.get<Label>("ValueTick", 1).setCaption(whole((low + high) / 2));
    layout.get<Label>("ValueTick", 2).setCaption(whole(low));
    layout.get<Label>("StepTick", 0).setCaption(whole(0));
    // This axis is linear and starts at 0, the score before the first turn. An odd count has its
    // middle rounded up: 25 turns label it 13.
    layout.get<Label>("StepTick", 1).setCaption(whole(steps / 2));
    layout.get<Label>("StepTick", 2).setCaption(whole(steps));
}

// Says the plot in words, one line for each player. All values go into a single arg() call, which
// fills the places in one pass, so a name that itself contains %2 stays as typed.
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
        const auto n = static_cast<double>(f.turns);
        // The count picks the plural of the translation; the figures come formatted.
        lines.append(tr("%1: %2 ターン、得点 %3、期待値 %4、期待値からのずれは標準偏差の %5 倍",
                        nullptr, static_cast<int>(std::min<std::int64_t>(f.turns, 1000000)))
                         .arg(name, whole(n), whole(static_cast<double>(figures.score(p))),
                              decimal(odds::expectedScore(n)), decimal(f.deviations())));
    }
    return lines.join(QLatin1Char('\n'));
}
