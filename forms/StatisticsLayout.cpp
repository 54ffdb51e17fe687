/*
 * Turns a handful of twip constants into one flat list of control rows, which the caller gets as a
 * span. The table part is computed in loops from a left edge, a top and a pitch, while the plot,
 * its ticks, legend and notes are written out row by row and appended. Control names carry an
 * index, so code that fills in a figure has to use the same row and column arithmetic as the loops
 * here. The list is built on the first request and shared by later ones.
 */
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

// The table: captions on the left, then the four columns of figures under their headers. The
// texts size themselves, so that a letter that rises above the line is not cut.
constexpr double CaptionLeft = 240, CaptionWidth = 3840;
// The pitch leaves 60 twips between columns. The last one ends at 4140 + 3 × 1320 + 1260 = 9360,
// which is also the plot's right edge (1500 + 7860), so changing one of these widths breaks that
// alignment.
constexpr double FigureLeft = 4140, FigurePitch = 1320, FigureWidth = 1260;
// The thirteenth row starts at 600 + 12 × 255 = 3660 and ends at 3900, 120 twips above the score
// axis caption at 4020. Another row would run into that caption unless the plot and what follows
// it move down.
constexpr double HeaderTop = 240, RowTop = 600, RowPitch = 255, RowHeight = 240;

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

// The column headers; the players' are their names, set when the window loads.
constexpr std::array<const char*, FigureColumns> HeaderCaptions{
    nullptr, nullptr, QT_TRANSLATE_NOOP("Statistics", "２人の合計"),
    QT_TRANSLATE_NOOP("Statistics", "期待値")};

// The plot below the table, its value axis captioned above it and numbered at its top, middle
// and bottom on the left, its step axis numbered at its left, middle and right below it.
constexpr double PlotLeft = 1500, PlotTop = 4380, PlotWidth = 7860, PlotHeight = 2400;
// Value ticks end at 240 + 1200 = 1440, 60 twips left of the plot. Half the tick height is taken
// off their tops so that each is centred on the level it numbers: the middle one starts at 5460
// and is centred on 5580, the plot's half height.
constexpr double TickWidth = 1200, TickHeight = 240;
constexpr double BelowPlot = PlotTop + PlotHeight + 60;

// clang-format off
const ControlRow plotRows[] = {
    // control           kind                   container left                              top                                   width         height      caption                                                      background fore    align          font
    {{"ScoreAxis"},      Kind::SelfSizingLabel, Window,   CaptionLeft,                      4020,                                 2400,         RowHeight,  QT_TRANSLATE_NOOP("Statistics", "得点"),                     System,    System, Align::Left,   Gothic9},
    {{"Plot"},           Kind::Plot,            Window,   PlotLeft,                         PlotTop,                              PlotWidth,    PlotHeight, QT_TRANSLATE_NOOP("Statistics", "得点の推移"),               System,    System, Align::Left,   Gothic9},
    {{"ValueTick", 0},   Kind::Label,           Window,   CaptionLeft,                      PlotTop - TickHeight / 2,             TickWidth,    TickHeight, nullptr,                                                     System,    System, Align::Right,  Gothic9},
    {{"ValueTick", 1},   Kind::Label,           Window,   CaptionLeft,                      PlotTop + (PlotHeight - TickHeight) / 2, TickWidth, TickHeight, nullptr,                                                     System,    System, Align::Right,  Gothic9},
    {{"ValueTick", 2},   Kind::Label,           Window,   CaptionLeft,                      PlotTop + PlotHeight - TickHeight / 2, TickWidth,   TickHeight, nullptr,                                                     System,    System, Align::Right,  Gothic9},
    {{"StepTick", 0},    Kind::Label,           Window,   PlotLeft,                         BelowPlot,                            TickWidth,    TickHeight, nullptr,                                                     System,    System, Align::Left,   Gothic9},
    {{"StepTick", 1},    Kind::Label,           Window,   PlotLeft + (PlotWidth - TickWidth) / 2, BelowPlot,                      TickWidth,    TickHeight, nullptr,                                                     System,    System, Align::Center, Gothic9},
    {{"StepTick", 2},    Kind::Label,           Window,   PlotLeft + PlotWidth - TickWidth, BelowPlot,                            TickWidth,    TickHeight, nullptr,                                                     System,    System, Align::Right,  Gothic9},
    {{"StepAxis"},       Kind::Label,           Window,   PlotLeft + (PlotWidth - 2400) / 2, BelowPlot + 255,                     2400,         RowHeight,  QT_TRANSLATE_NOOP("Statistics", "ターン数"),                 System,    System, Align::Center, Gothic9},
    {{"Legend", 0},      Kind::SelfSizingLabel, Window,   PlotLeft,                         7380,                                 1920,         RowHeight,  nullptr,                                                     System,    Red,    Align::Left,   Gothic9Bold},
    {{"Legend", 1},      Kind::SelfSizingLabel, Window,   PlotLeft + 1980,                  7380,                                 1920,         RowHeight,  nullptr,                                                     System,    Blue,   Align::Left,   Gothic9Bold},
    {{"Legend", 2},      Kind::SelfSizingLabel, Window,   PlotLeft + 3960,                  7380,                                 1920,         RowHeight,  QT_TRANSLATE_NOOP("Statistics", "得点の期待値"),             System,    System, Align::Left,   Gothic9Bold},
    {{"Legend", 3},      Kind::SelfSizingLabel, Window,   PlotLeft + 5940,                  7380,                                 1920,         RowHeight,  QT_TRANSLATE_NOOP("Statistics", "95 % の範囲"),              System,    Green,  Align::Left,   Gothic9Bold},
    {{"Note", 0},        Kind::SelfSizingLabel, Window,   CaptionLeft,                      7680,                                 9120,         RowHeight,  QT_TRANSLATE_NOOP("Statistics", "範囲: n ターン後の得点が 95 % の確率で入るところ (正規近似)"), System, System, Align::Left, Gothic9},
    {{"Note", 1},        Kind::SelfSizingLabel, Window,   CaptionLeft,                      7935,                                 9120,         RowHeight,  QT_TRANSLATE_NOOP("Statistics", "期待値 10000 − 22.22 × n、範囲 ± 1.96 × 869.6 × √n"),        System, System, Align::Left, Gothic9},
};
// clang-format on

// One text of the table, in the system's colours.
ControlRow tableText(ControlName name, Kind kind, double left, double top, double width,
                     const char* caption, FontSpec font, Align align = Align::Left)
{
    // The values are matched to the fields by position, so their order must follow ControlRow; the
    // two System entries are background and text colour.
    return {name, kind, Window, left, top, width, RowHeight, caption, System, System, align, font};
}

// Lists the headers first, then each table row as its caption followed by its four figures, and
// the plot's controls last.
std::vector<ControlRow> makeRows()
{
    std::vector<ControlRow> rows;
    for (int c = 0; c < FigureColumns; ++c)
        rows.push_back(tableText({"Header", c}, Kind::SelfSizingLabel, FigureLeft + c * FigurePitch,
                                 HeaderTop, FigureWidth,
                                 HeaderCaptions[static_cast<std::size_t>(c)], Gothic9Bold));
    for (int r = 0; r < FigureRows; ++r) {
        // Row 6, the score, gets 600 + 6 × 255 = 2130.
        const double top = RowTop + r * RowPitch;
        rows.push_back(tableText({"Caption", r}, Kind::SelfSizingLabel, CaptionLeft, top,
                                 CaptionWidth, RowCaptions[static_cast<std::size_t>(r)], Gothic9));
        // Figures are numbered across the rows: the expected score of row 6, column 3 is "Figure"
        // 6 × 4 + 3 = 27. They keep their fixed width, unlike the captions, because right
        // alignment needs a common right edge; a label that shrank to its text would keep its left
        // edge instead.
        for (int c = 0; c < FigureColumns; ++c)
            rows.push_back(tableText({"Figure", r * FigureColumns + c}, Kind::Label,
                                     FigureLeft + c * FigurePitch, top, FigureWidth, nullptr,
                                     Gothic9, Align::Right));
    }
    rows.insert(rows.end(), std::begin(plotRows), std::end(plotRows));
    return rows;
}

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
