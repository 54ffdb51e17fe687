#include "forms/StatisticsLayout.h"

#include <array>
#include <vector>

using namespace platform;

namespace {

// At 96 dpi, 9.75 points are exactly 13 pixels (9.75 × 96 / 72).
constexpr FontSpec Gothic9{JapaneseGothic, 9.75};
constexpr FontSpec Gothic9Bold{JapaneseGothic, 9.75, true};

// Each row here has this empty name as its container, so lefts and tops count from the window
// itself and not from a frame in it.
constexpr ControlName Window{};
// A null colour leaves the choice to the system; it is typed as a string pointer so that it fits
// the same fields as the colour codes below.
constexpr const char* System = nullptr;
constexpr const char* Red = "#C00000";
constexpr const char* Blue = "#0000C0";
constexpr const char* Green = "#007000"; // #008000 falls short of 4.5:1 on the light face

// The table on the left: captions, then the four columns of figures under their headers. The
// texts size themselves, so that a letter that rises above the line is not cut.
constexpr double CaptionLeft = 240, CaptionWidth = 3840;
constexpr double FigureLeft = 4140, FigurePitch = 1320, FigureWidth = 1260;
constexpr double HeaderTop = 240, RowTop = 600, RowPitch = 255, RowHeight = 240;
constexpr double NoteTop = RowTop + FigureRows * RowPitch + 105, NoteWidth = 9120;

// Indexed by FigureRow, so the order must match that enum. A caption too many does not compile,
// but one too few leaves a null at the end without an error. The macro only marks the text for
// translation; the array holds the untranslated text.
constexpr std::array<const char*, FigureRows> RowCaptions{
    QT_TRANSLATE_NOOP("Statistics", "ターン数"),
    QT_TRANSLATE_NOOP("Statistics", "支払ったポイント"),
    QT_TRANSLATE_NOOP("Statistics", "５０００ポイントの当たり"),
    QT_TRANSLATE_NOOP("Statistics", "１０００ポイントの当たり"),
    QT_TRANSLATE_NOOP("Statistics", "獲得ポイント"),
    QT_TRANSLATE_NOOP("Statistics", "差し引き"),
    QT_TRANSLATE_NOOP("Statistics", "得点"),
    QT_TRANSLATE_NOOP("Statistics", "得点の期待値"),
    QT_TRANSLATE_NOOP("Statistics", "１ターンあたりの賞金"),
    QT_TRANSLATE_NOOP("Statistics", "１ターンあたりの差し引き"),
    QT_TRANSLATE_NOOP("Statistics", "１のぞろ目が出た割合"),
    QT_TRANSLATE_NOOP("Statistics", "ほかのぞろ目が出た割合"),
    QT_TRANSLATE_NOOP("Statistics", "期待値からのずれ (標準偏差)"),
};

constexpr std::array<const char*, RunRows> RunCaptions{
    QT_TRANSLATE_NOOP("Statistics", "ゲーム数"),
    QT_TRANSLATE_NOOP("Statistics", "ターン数"),
    QT_TRANSLATE_NOOP("Statistics", "支払ったポイント"),
    QT_TRANSLATE_NOOP("Statistics", "５０００ポイントの当たり"),
    QT_TRANSLATE_NOOP("Statistics", "１０００ポイントの当たり"),
    QT_TRANSLATE_NOOP("Statistics", "獲得ポイント"),
    QT_TRANSLATE_NOOP("Statistics", "差し引き"),
    QT_TRANSLATE_NOOP("Statistics", "１ターンあたりの差し引き"),
    QT_TRANSLATE_NOOP("Statistics", "１のぞろ目が出た割合"),
    QT_TRANSLATE_NOOP("Statistics", "ほかのぞろ目が出た割合"),
    QT_TRANSLATE_NOOP("Statistics", "期待値からのずれ (標準偏差)"),
};

// The column headers; the players' are their names, set when the window loads.
constexpr std::array<const char*, FigureColumns> HeaderCaptions{
    nullptr, nullptr, QT_TRANSLATE_NOOP("Statistics", "２人の合計"),
    QT_TRANSLATE_NOOP("Statistics", "期待値")};
constexpr std::array<const char*, FigureColumns> RunHeaderCaptions{
    nullptr, nullptr, QT_TRANSLATE_NOOP("Statistics", "全員"),
    QT_TRANSLATE_NOOP("Statistics", "期待値")};

// The plot beside the table, its value axis captioned above it and numbered at its top, middle
// and bottom on the left, its step axis numbered at its left, middle and right below it, the
// legend under those. Both pages' plots stand here.
// The window stays within a screen 1024 pixels wide; the legend stands in two rows.
constexpr double PlotColumn = 9600, TickWidth = 1200, TickHeight = 240;
constexpr double PlotLeft = PlotColumn + TickWidth + 60, PlotTop = 600, PlotWidth = 3900;
constexpr double PlotHeight = 3000;
constexpr double BelowPlot = PlotTop + PlotHeight + 60;
constexpr double StepAxisTop = BelowPlot + 255, LegendTop = StepAxisTop + 345;
constexpr double LegendPitch = 2160, LegendWidth = 2100;

// Below both pages: the page button, the button that forgets the kept turns, and under them what
// is said of their keeping, in up to two lines.
constexpr double ButtonTop = NoteTop + 2 * RowPitch + 90, ButtonHeight = 375, ButtonWidth = 2760;
constexpr double StateTop = ButtonTop + ButtonHeight + 90, StateHeight = 2 * RowPitch;

// The texts of one page's plot: its value axis caption, its name, its step axis caption and its
// legends with their colours.
struct PlotTexts {
    const char* valueAxis;
    const char* plot;
    const char* stepAxis;
    std::array<const char*, 4> legends; // nullptr: set by the window, or none
    std::array<const char*, 4> legendColours;
    int legendCount;
};

// One text of a table, in the system's colours.
ControlRow text(ControlName name, Kind kind, double left, double top, double width,
                const char* caption, FontSpec font, Align align = Align::Left,
                const char* colour = System)
{
    return {name, kind, Window, left, top, width, RowHeight, caption, System, colour, align, font};
}

void addTable(std::vector<ControlRow>& rows, const char* header, const char* caption,
              const char* figure, std::span<const char* const> captions,
              std::span<const char* const> headers)
{
    for (int c = 0; c < FigureColumns; ++c)
        rows.push_back(text({header, c}, Kind::SelfSizingLabel, FigureLeft + c * FigurePitch,
                            HeaderTop, FigureWidth, headers[static_cast<std::size_t>(c)],
                            Gothic9Bold));
    const auto count = static_cast<int>(captions.size());
    for (int r = 0; r < count; ++r) {
        const double top = RowTop + r * RowPitch;
        rows.push_back(text({caption, r}, Kind::SelfSizingLabel, CaptionLeft, top, CaptionWidth,
                            captions[static_cast<std::size_t>(r)], Gothic9));
        for (int c = 0; c < FigureColumns; ++c)
            rows.push_back(text({figure, r * FigureColumns + c}, Kind::Label,
                                FigureLeft + c * FigurePitch, top, FigureWidth, nullptr, Gothic9,
                                Align::Right));
    }
}

// The names of one page's plot controls: the value axis caption, the plot, the value ticks, the
// step ticks, the step axis caption, the legends and the notes.
struct PlotNames {
    const char *valueAxis, *plot, *valueTick, *stepTick, *stepAxis, *legend, *note;
};

void addPlot(std::vector<ControlRow>& rows, const PlotNames& n, const PlotTexts& t,
             std::array<const char*, 2> notes)
{
    // clang-format off
    rows.push_back(text({n.valueAxis}, Kind::SelfSizingLabel, PlotColumn, HeaderTop, 4800,
                        t.valueAxis, Gothic9));
    rows.push_back({{n.plot}, Kind::Plot, Window, PlotLeft, PlotTop, PlotWidth, PlotHeight,
                    t.plot, System, System, Align::Left, Gothic9});
    for (int i = 0; i < 3; ++i)
        rows.push_back({{n.valueTick, i}, Kind::Label, Window, PlotColumn,
                        PlotTop + i * PlotHeight / 2 - TickHeight / 2, TickWidth, TickHeight,
                        nullptr, System, System, Align::Right, Gothic9});
    constexpr std::array<Align, 3> stepAlign{Align::Left, Align::Center, Align::Right};
    for (int i = 0; i < 3; ++i)
        rows.push_back({{n.stepTick, i}, Kind::Label, Window,
                        PlotLeft + i * (PlotWidth - TickWidth) / 2, BelowPlot, TickWidth,
                        TickHeight, nullptr, System, System,
                        stepAlign[static_cast<std::size_t>(i)], Gothic9});
    rows.push_back(text({n.stepAxis}, Kind::Label, PlotLeft + (PlotWidth - 3600) / 2,
                        StepAxisTop, 3600, t.stepAxis, Gothic9, Align::Center));
    for (int i = 0; i < t.legendCount; ++i)
        rows.push_back(text({n.legend, i}, Kind::SelfSizingLabel,
                            PlotColumn + (i % 2) * LegendPitch, LegendTop + (i / 2) * RowPitch,
                            LegendWidth, t.legends[static_cast<std::size_t>(i)],
                            Gothic9Bold, Align::Left, t.legendColours[static_cast<std::size_t>(i)]));
    for (int i = 0; i < 2; ++i)
        rows.push_back(text({n.note, i}, Kind::SelfSizingLabel, CaptionLeft, NoteTop + i * RowPitch,
                            NoteWidth, notes[static_cast<std::size_t>(i)], Gothic9));
    // clang-format on
}

std::vector<ControlRow> makeRows()
{
    std::vector<ControlRow> rows;
    addTable(rows, "Header", "Caption", "Figure", RowCaptions, HeaderCaptions);
    addPlot(
        rows, {"ScoreAxis", "Plot", "ValueTick", "StepTick", "StepAxis", "Legend", "Note"},
        {QT_TRANSLATE_NOOP("Statistics", "得点"),
         QT_TRANSLATE_NOOP("Statistics", "得点の推移"),
         QT_TRANSLATE_NOOP("Statistics", "ターン数"),
         {nullptr, nullptr, QT_TRANSLATE_NOOP("Statistics", "得点の期待値"),
          QT_TRANSLATE_NOOP("Statistics", "95 % の範囲")},
         {Red, Blue, System, Green},
         4},
        {QT_TRANSLATE_NOOP("Statistics",
                           "範囲: n ターン後の得点が 95 % の確率で入るところ (正規近似)"),
         QT_TRANSLATE_NOOP("Statistics", "期待値 10000 − 22.22 × n、範囲 ± 1.96 × 869.6 × √n")});

    addTable(rows, "RunHeader", "RunCaption", "RunFigure", RunCaptions, RunHeaderCaptions);
    addPlot(
        rows,
        {"RunValueAxis", "RunPlot", "RunValueTick", "RunStepTick", "RunStepAxis", "RunLegend",
         "RunNote"},
        {QT_TRANSLATE_NOOP("Statistics", "１ターンあたりの差し引きの平均"),
         QT_TRANSLATE_NOOP("Statistics", "全員の１ターンあたりの差し引きの推移"),
         QT_TRANSLATE_NOOP("Statistics", "ターン数 (対数目盛)"),
         {QT_TRANSLATE_NOOP("Statistics", "全員の平均"), QT_TRANSLATE_NOOP("Statistics", "期待値"),
          QT_TRANSLATE_NOOP("Statistics", "95 % の範囲"), nullptr},
         {Red, System, Green, System},
         3},
        {QT_TRANSLATE_NOOP("Statistics",
                           "範囲: n ターン後の平均が 95 % の確率で入るところ (正規近似)"),
         QT_TRANSLATE_NOOP("Statistics", "期待値 −22.22、範囲 ± 1.96 × 869.6 ÷ √n")});

    // clang-format off
    rows.push_back({{"PageButton"}, Kind::CommandButton, Window, CaptionLeft, ButtonTop,
                    ButtonWidth, ButtonHeight, QT_TRANSLATE_NOOP("Statistics", "これまでの記録"),
                    System, System, Align::Left, Gothic9});
    rows.push_back({{"ForgetButton"}, Kind::CommandButton, Window,
                    CaptionLeft + ButtonWidth + 120, ButtonTop, ButtonWidth, ButtonHeight,
                    QT_TRANSLATE_NOOP("Statistics", "記録を消す..."), System, System, Align::Left,
                    Gothic9});
    rows.push_back({{"HistoryState"}, Kind::Label, Window, CaptionLeft, StateTop,
                    PlotLeft + PlotWidth - CaptionLeft, StateHeight, nullptr, System, System,
                    Align::Left, Gothic9});
    // clang-format on
    return rows;
}

constexpr std::array<const char*, 10> GamePage{"Header", "Caption",   "Figure",   "ScoreAxis",
                                               "Plot",   "ValueTick", "StepTick", "StepAxis",
                                               "Legend", "Note"};
constexpr std::array<const char*, 11> LongRunPage{
    "RunHeader",   "RunCaption",  "RunFigure", "RunValueAxis", "RunPlot",     "RunValueTick",
    "RunStepTick", "RunStepAxis", "RunLegend", "RunNote",      "ForgetButton"};

} // namespace

double figureColumnRight(int column)
{
    // Must use the same terms as the figures' left and width in makeRows. Column 0 gives 4140 + 0
    // + 1260 = 5400.
    return FigureLeft + column * FigurePitch + FigureWidth;
}

std::span<const ControlRow> statisticsControls()
{
    // Static because the returned span only points into the vector: a local one would be gone on
    // return. It is not changed after it is built, so spans handed out earlier stay valid.
    static const std::vector<ControlRow> rows = makeRows();
    return rows;
}

std::span<const char* const> gamePageControls()
{
    return GamePage;
}

std::span<const char* const> longRunPageControls()
{
    return LongRunPage;
}

double statisticsWidth()
{
    return PlotLeft + PlotWidth + CaptionLeft;
}

double statisticsHeight()
{
    return StateTop + StateHeight + 90;
}
