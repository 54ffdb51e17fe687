/*
 * Describes the board window as data: a constant table of controls and a list of lines, which
 * MainForm hands to its layout together. The controls are written out row by row, while
 * makeLineRows computes the lines from a few edges, because the same square recurs around all
 * twelve faces. Each row names its container, and its position counts from that container's
 * corner, so both dice rows can use equal numbers. The two sources are not linked in code: whoever
 * moves a face or a panel in the table must move the matching edges further down.
 */
#include "forms/MainFormLayout.h"

#include <array>
#include <vector>

using namespace platform;

namespace {

// The names drop the fraction of the size: Gothic9 is 9.75 and Gothic11Bold is 11.25. Gothic9 is
// also the one spec here that sets a fourth value, which is why its third, false, has to be
// written out.
constexpr FontSpec Gothic9{JapaneseGothic, 9.75, false, true};
constexpr FontSpec Gothic11Bold{JapaneseGothic, 11.25, true};
constexpr FontSpec Gothic12{JapaneseGothic, 12};
constexpr FontSpec Gothic12Bold{JapaneseGothic, 12, true};
constexpr FontSpec Gothic18Bold{JapaneseGothic, 18, true};
constexpr FontSpec Arial12Bold{Arial, 12, true};
constexpr FontSpec Arial18Bold{Arial, 18, true};

// The empty name stands for the window itself. Rows and lines that carry it are placed from the
// window's corner.
constexpr ControlName Window{};
// A container constant must repeat the name and index of that container's own row. Frame1 is an
// array element and needs its 0, whereas Frame2, Frame4 and Frame5 are single controls without an
// index.
constexpr ControlName Dice0{"Frame1", 0};
constexpr ControlName Dice1{"Frame2"};
constexpr ControlName Panel0{"Frame4"};
constexpr ControlName Panel1{"Frame5"};
// The counter frames lie inside the panels, so a position in them adds up over two containers.
// Trial(0) has left 1020 in a frame at 180 in a panel at 660, which puts it 1860 twips from the
// window's left edge.
constexpr ControlName Counters0{"Frame3", 0};
constexpr ControlName Counters1{"Frame3", 1};

// A null colour: the row names no colour of its own. It serves in both the background and the
// foreground column.
constexpr const char* System = nullptr;

// clang-format off
const ControlRow controlRows[] = {
    // control                kind                 container  left   top   width height caption    background fore       align         font          description
    {{"Frame1", 0},           Kind::Frame,         Window,    360,   360,  9495, 1155,  QT_TRANSLATE_NOOP("MainForm", "Dice-1"),  System,    "#000080", Align::Left,  Gothic12, QT_TRANSLATE_NOOP("MainForm", "Row of die 1")},
    {{"Frame2"},              Kind::Frame,         Window,    360,   1620, 9495, 1155,  QT_TRANSLATE_NOOP("MainForm", "Dice-2"),  System,    "#000080", Align::Left,  Gothic12, QT_TRANSLATE_NOOP("MainForm", "Row of die 2")},
    {{"Status"},              Kind::Label,         Window,    960,   2940, 8175, 255,   "Label1",  "#C0C0C0", "#800000", Align::Center, Gothic12Bold, QT_TRANSLATE_NOOP("MainForm", "Status line")},
    {{"Frame4"},              Kind::Frame,         Window,    660,   3360, 2835, 2595},
    {{"Frame5"},              Kind::Frame,         Window,    6600,  3420, 2835, 2535},
    {{"Command1"},            Kind::CommandButton, Window,    4140,  5040, 1875, 375,   QT_TRANSLATE_NOOP("MainForm", "About"),   System,    System,    Align::Left,  Arial12Bold, QT_TRANSLATE_NOOP("MainForm", "Shows the title and version of the game")},
    {{"ExitButton"},          Kind::CommandButton, Window,    4140,  5700, 1875, 375,   QT_TRANSLATE_NOOP("MainForm", "Exit"),    System,    System,    Align::Left,  Arial12Bold, QT_TRANSLATE_NOOP("MainForm", "Ends the game, after asking")},
    {{"GetValueLabel"},       Kind::Label,         Window,   -1500,  6300, 2055, 375,   "0",       "#000000", "#FFFF00", Align::Right, Arial18Bold, nullptr, false},

    // The row of die 0, then the same places in the row of die 1.
    {{"StartStopButton", 0},  Kind::CommandButton, Dice0,     240,   420,  1515, 435,   QT_TRANSLATE_NOOP("MainForm", "Start"),   "#C0C0C0", System,    Align::Left,  Arial12Bold, QT_TRANSLATE_NOOP("MainForm", "Die 1, player 1")},
    {{"DaisA", 0},            Kind::PictureBox,    Dice0,     2160,  360,  495,  495,   QT_TRANSLATE_NOOP("MainForm", "Face 1"),  System,    System,    Align::Left,  {}, QT_TRANSLATE_NOOP("MainForm", "Face 1 of die 1"), true, ":/pictures/face1.xpm"},
    {{"DaisA", 1},            Kind::PictureBox,    Dice0,     3060,  360,  495,  495,   QT_TRANSLATE_NOOP("MainForm", "Face 2"),  System,    System,    Align::Left,  {}, QT_TRANSLATE_NOOP("MainForm", "Face 2 of die 1"), true, ":/pictures/face2.xpm"},
    {{"DaisA", 2},            Kind::PictureBox,    Dice0,     3960,  360,  495,  495,   QT_TRANSLATE_NOOP("MainForm", "Face 3"),  System,    System,    Align::Left,  {}, QT_TRANSLATE_NOOP("MainForm", "Face 3 of die 1"), true, ":/pictures/face3.xpm"},
    {{"DaisA", 3},            Kind::PictureBox,    Dice0,     4860,  360,  495,  495,   QT_TRANSLATE_NOOP("MainForm", "Face 4"),  System,    System,    Align::Left,  {}, QT_TRANSLATE_NOOP("MainForm", "Face 4 of die 1"), true, ":/pictures/face4.xpm"},
    {{"DaisA", 4},            Kind::PictureBox,    Dice0,     5820,  360,  495,  495,   QT_TRANSLATE_NOOP("MainForm", "Face 5"),  System,    System,    Align::Left,  {}, QT_TRANSLATE_NOOP("MainForm", "Face 5 of die 1"), true, ":/pictures/face5.xpm"},
    {{"DaisA", 5},            Kind::PictureBox,    Dice0,     6780,  360,  495,  495,   QT_TRANSLATE_NOOP("MainForm", "Face 6"),  System,    System,    Align::Left,  {}, QT_TRANSLATE_NOOP("MainForm", "Face 6 of die 1"), true, ":/pictures/face6.xpm"},
    {{"StartStopButton", 1},  Kind::CommandButton, Dice0,     7740,  420,  1515, 435,   QT_TRANSLATE_NOOP("MainForm", "Start"),   "#C0C0C0", System,    Align::Left,  Arial12Bold, QT_TRANSLATE_NOOP("MainForm", "Die 1, player 2")},
    {{"StartStopButton", 2},  Kind::CommandButton, Dice1,     240,   420,  1515, 435,   QT_TRANSLATE_NOOP("MainForm", "Start"),   "#C0C0C0", System,    Align::Left,  Arial12Bold, QT_TRANSLATE_NOOP("MainForm", "Die 2, player 1")},
    {{"DaisA", 6},            Kind::PictureBox,    Dice1,     2160,  360,  495,  495,   QT_TRANSLATE_NOOP("MainForm", "Face 1"),  System,    System,    Align::Left,  {}, QT_TRANSLATE_NOOP("MainForm", "Face 1 of die 2"), true, ":/pictures/face1.xpm"},
    {{"DaisA", 7},            Kind::PictureBox,    Dice1,     3060,  360,  495,  495,   QT_TRANSLATE_NOOP("MainForm", "Face 2"),  System,    System,    Align::Left,  {}, QT_TRANSLATE_NOOP("MainForm", "Face 2 of die 2"), true, ":/pictures/face2.xpm"},
    {{"DaisA", 8},            Kind::PictureBox,    Dice1,     3960,  360,  495,  495,   QT_TRANSLATE_NOOP("MainForm", "Face 3"),  System,    System,    Align::Left,  {}, QT_TRANSLATE_NOOP("MainForm", "Face 3 of die 2"), true, ":/pictures/face3.xpm"},
    {{"DaisA", 9},            Kind::PictureBox,    Dice1,     4860,  360,  495,  495,   QT_TRANSLATE_NOOP("MainForm", "Face 4"),  System,    System,    Align::Left,  {}, QT_TRANSLATE_NOOP("MainForm", "Face 4 of die 2"), true, ":/pictures/face4.xpm"},
    {{"DaisA", 10},           Kind::PictureBox,    Dice1,     5820,  360,  495,  495,   QT_TRANSLATE_NOOP("MainForm", "Face 5"),  System,    System,    Align::Left,  {}, QT_TRANSLATE_NOOP("MainForm", "Face 5 of die 2"), true, ":/pictures/face5.xpm"},
    {{"DaisA", 11},           Kind::PictureBox,    Dice1,     6780,  360,  495,  495,   QT_TRANSLATE_NOOP("MainForm", "Face 6"),  System,    System,    Align::Left,  {}, QT_TRANSLATE_NOOP("MainForm", "Face 6 of die 2"), true, ":/pictures/face6.xpm"},
    {{"StartStopButton", 3},  Kind::CommandButton, Dice1,     7740,  420,  1515, 435,   QT_TRANSLATE_NOOP("MainForm", "Start"),   "#C0C0C0", System,    Align::Left,  Arial12Bold, QT_TRANSLATE_NOOP("MainForm", "Die 2, player 2")},

    // The panel of player 0.
    {{"NameLabel", 0},        Kind::Label,         Panel0,    180,   240,  2115, 315,   "Name",    System,    System,    Align::Left,  Gothic12Bold, QT_TRANSLATE_NOOP("MainForm", "Name of player 1")},
    {{"Score", 0},            Kind::Label,         Panel0,    900,   720,  1515, 375,   "10000",   "#000000", "#FFFF00", Align::Right, Gothic18Bold, QT_TRANSLATE_NOOP("MainForm", "Score of player 1")},
    {{"Label1", 0},           Kind::Label,         Panel0,    240,   840,  615,  255,   QT_TRANSLATE_NOOP("MainForm", "Score"),   System,    System,    Align::Left,  Gothic9},
    {{"Frame3", 0},           Kind::Frame,         Panel0,    180,   1200, 2475, 1215},
    {{"Label2", 0},           Kind::Label,         Counters0, 240,   300,  735,  195,   QT_TRANSLATE_NOOP("MainForm", "Trial"),   System,    System,    Align::Left,  Gothic9},
    {{"Label2", 1},           Kind::Label,         Counters0, 240,   600,  735,  195,   QT_TRANSLATE_NOOP("MainForm", "Hit"),     System,    System,    Align::Left,  Gothic9},
    {{"Label2", 2},           Kind::Label,         Counters0, 240,   840,  735,  195,   QT_TRANSLATE_NOOP("MainForm", "Big Hit"), System,    System,    Align::Left,  Gothic9},
    {{"Trial", 0},            Kind::Label,         Counters0, 1020,  240,  1215, 255,   "0",       "#000000", "#00FF00", Align::Right, Gothic11Bold, QT_TRANSLATE_NOOP("MainForm", "Trials of player 1")},
    {{"Trial", 1},            Kind::Label,         Counters0, 1020,  540,  1215, 255,   "0",       "#000000", "#00FF00", Align::Right, Gothic11Bold, QT_TRANSLATE_NOOP("MainForm", "Hits of player 1")},
    {{"Trial", 2},            Kind::Label,         Counters0, 1020,  840,  1215, 255,   "0",       "#000000", "#00FF00", Align::Right, Gothic11Bold, QT_TRANSLATE_NOOP("MainForm", "Big hits of player 1")},

    // The panel of player 1.
    {{"NameLabel", 1},        Kind::Label,         Panel1,    180,   240,  1995, 315,   "Name",    System,    System,    Align::Left,  Gothic12Bold, QT_TRANSLATE_NOOP("MainForm", "Name of player 2")},
    {{"Score", 1},            Kind::Label,         Panel1,    900,   720,  1515, 375,   "10000",   "#000000", "#FFFF00", Align::Right, Gothic18Bold, QT_TRANSLATE_NOOP("MainForm", "Score of player 2")},
    {{"Label1", 1},           Kind::Label,         Panel1,    240,   840,  615,  255,   QT_TRANSLATE_NOOP("MainForm", "Score"),   System,    System,    Align::Left,  Gothic9},
    {{"Frame3", 1},           Kind::Frame,         Panel1,    180,   1140, 2475, 1215},
    {{"Label2", 5},           Kind::Label,         Counters1, 240,   300,  735,  195,   QT_TRANSLATE_NOOP("MainForm", "Trial"),   System,    System,    Align::Left,  Gothic9},
    {{"Label2", 4},           Kind::Label,         Counters1, 240,   600,  735,  195,   QT_TRANSLATE_NOOP("MainForm", "Hit"),     System,    System,    Align::Left,  Gothic9},
    {{"Label2", 3},           Kind::Label,         Counters1, 240,   840,  735,  195,   QT_TRANSLATE_NOOP("MainForm", "Big Hit"), System,    System,    Align::Left,  Gothic9},
    {{"Trial", 3},            Kind::Label,         Counters1, 1080,  240,  1215, 255,   "0",       "#000000", "#00FF00", Align::Right, Gothic11Bold, QT_TRANSLATE_NOOP("MainForm", "Trials of player 2")},
    {{"Trial", 4},            Kind::Label,         Counters1, 1080,  540,  1215, 255,   "0",       "#000000", "#00FF00", Align::Right, Gothic11Bold, QT_TRANSLATE_NOOP("MainForm", "Hits of player 2")},
    {{"Trial", 5},            Kind::Label,         Counters1, 1080,  840,  1215, 255,   "0",       "#000000", "#00FF00", Align::Right, Gothic11Bold, QT_TRANSLATE_NOOP("MainForm", "Big hits of player 2")},
};
// clang-format on

constexpr const char* Yellow = "#FFFF00";
// Yellow marks the squares around the faces and Green the frames around the players' panels. The
// control table spells out the same two values for the score and counter texts, so a change here
// leaves those texts as they are.
constexpr const char* Green = "#00FF00";
// The left edges of the six faces, equal to those of DaisA in the table and shared by both dice
// rows. They are listed rather than computed because the spacing is uneven: 900 twips between the
// first four faces, then 960 for the last two steps.
constexpr std::array<double, 6> FaceLeft{2160, 3060, 3960, 4860, 5820, 6780};
// One value serves both dice, since it counts from the top of the die's own frame and not from the
// window.
constexpr double FaceTop = 360;

// A rectangle given by its four edges, in twips from the window's corner. Right and bottom are
// positions, not a width and a height. The order of the fields matters: both the table below and
// the unpacking in makeLineRows go by position.
struct PanelFrame {
    double left, top, right, bottom;
};
// Each rectangle surrounds its panel with the same margins: 120 twips left, 60 above, 105 right
// and 105 below. For player 0 the panel spans 660 to 3495 across and 3360 to 5955 down, which
// gives 540 to 3600 and 3300 to 6060. Player 1's panel starts 60 lower but is 60 shorter, so both
// rectangles end at 6060.
constexpr std::array<PanelFrame, 2> PlayerFrames{{{540, 3300, 3600, 6060}, {6480, 3360, 9540, 6060}}};

// Produces 56 lines: four for each of twelve faces, then four for each of two players. The names
// and index ranges have to agree with boardControls in MainForm, which fetches Line1 to Line4 as
// arrays of 12 and Line5 to Line8 as arrays of 2.
std::vector<LineRow> makeLineRows()
{
    std::vector<LineRow> rows;
    // Around DaisA(d*6 + v) at (L, T): a square from (L - 60, T - 60) to (L + 540, T + 540).
    for (int d = 0; d < 2; ++d) {
        // The lines belong to the die's frame, like the faces they surround. This is why d changes
        // the container and the index but none of the coordinates.
        const ControlName frame = d == 0 ? Dice0 : Dice1;
        // v counts from zero, so v = 0 is the picture captioned Face 1.
        for (int v = 0; v < 6; ++v) {
            // The index matches that of the face in DaisA: d = 1 and v = 2 give 8, which is face 3
            // of die 2. A different numbering would put the square around another face than the
            // one its index names.
            const int i = d * 6 + v;
            // For v = 0 the square runs from 2100 to 2700. The picture is 495 wide and covers 2160
            // to 2655, which leaves 60 twips on its left and 45 on its right.
            const double l = FaceLeft[static_cast<std::size_t>(v)] - 60, r = FaceLeft[static_cast<std::size_t>(v)] + 540;
            // Vertically the square runs from 300 to 900 and so stays within the frame's height of
            // 1155.
            const double t = FaceTop - 60, b = FaceTop + 540;
            // Line1 is the bottom edge, Line2 the top, Line3 the left and Line4 the right.
            // Neighbouring edges share their end points, so the four close into a square. The
            // final flag is false for all of these and true for the panel frames below.
            rows.push_back({{"Line1", i}, frame, l, b, r, b, Yellow, 3, false});
            rows.push_back({{"Line2", i}, frame, l, t, r, t, Yellow, 3, false});
            rows.push_back({{"Line3", i}, frame, l, t, l, b, Yellow, 3, false});
            rows.push_back({{"Line4", i}, frame, r, t, r, b, Yellow, 3, false});
        }
    }
    // These lines are placed in the window, not in the panels, because they run outside them: the
    // left edge at 540 lies before Panel0's own left edge at 660, and would be negative if counted
    // from the panel.
    for (int p = 0; p < 2; ++p) {
        // The names bind to the fields of PanelFrame in the order of their declaration. Swapping
        // two fields there would still compile, since all four are doubles, but would exchange
        // edges here.
        const auto [l, t, r, b] = PlayerFrames[static_cast<std::size_t>(p)];
        // The order of the edges differs from that of the face squares: Line5 is the top, Line6
        // the left, Line7 the bottom and Line8 the right. Code that treats one edge separately
        // cannot carry the numbering over from Line1 to Line4.
        rows.push_back({{"Line5", p}, Window, l, t, r, t, Green, 3, true});
        rows.push_back({{"Line6", p}, Window, l, t, l, b, Green, 3, true});
        rows.push_back({{"Line7", p}, Window, l, b, r, b, Green, 3, true});
        rows.push_back({{"Line8", p}, Window, r, t, r, b, Green, 3, true});
    }
    return rows;
}

} // namespace

// The span refers to the constant table itself, which exists for the whole run of the program, so
// a caller may keep it.
std::span<const ControlRow> mainFormControls() { return controlRows; }

// Unlike the controls, the lines exist only after they have been computed, so the first call does
// that work and later calls return the same rows.
std::span<const LineRow> mainFormLines()
{
    // The vector has to be static because the span returned below owns nothing: with an ordinary
    // local it would point to freed memory. It is const, so no later growth can move the rows
    // under a span already handed out.
    static const std::vector<LineRow> rows = makeLineRows();
    return rows;
}
