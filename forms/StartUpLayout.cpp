/*
 * Lists the controls of the names window as one constant table and hands it out as a span. Each
 * Label2 shares its index with the Player box below it, and StartUp relies on that to pair them
 * for a screen reader.
 */
#include "forms/StartUpLayout.h"

using namespace platform;

namespace {

// Left at its defaults: rows with it name no font.
constexpr FontSpec WindowFont{};
constexpr FontSpec Gothic12{JapaneseGothic, 12};
constexpr FontSpec Gothic12Bold{JapaneseGothic, 12, true};

constexpr ControlName Window{};
// The boxes and their labels count from this frame, so Player(1) at 2520 stands 240 + 2520 = 2760
// twips from the window's left edge.
constexpr ControlName Names{"Frame1"};

constexpr const char* System = nullptr;
// Null like System, but for the caption column: the name boxes start without a text from the
// table.
constexpr const char* Empty = nullptr;

// clang-format off
const ControlRow controlRows[] = {
    // control       kind                 container left  top   width height caption                              background fore       align        font         description
    {{"Label1"},     Kind::Label,         Window,   360,  180,  3915, 315,   QT_TRANSLATE_NOOP("StartUp", "プレーヤーの名前を入力して下さい。"), System,    "#000080", Align::Left, Gothic12},
    {{"Frame1"},     Kind::Frame,         Window,   240,  480,  4755, 1215},
    {{"Label2", 0},  Kind::Label,         Names,    300,  240,  1215, 255,   QT_TRANSLATE_NOOP("StartUp", "プレーヤー １"),                     System,    "#000000", Align::Left, WindowFont},
    {{"Player", 0},  Kind::TextBox,       Names,    300,  540,  1935, 375,   Empty,                               System,    "#000000", Align::Left, Gothic12Bold, QT_TRANSLATE_NOOP("StartUp", "Name of player 1")},
    {{"Label2", 1},  Kind::Label,         Names,    2520, 240,  1215, 255,   QT_TRANSLATE_NOOP("StartUp", "プレーヤー ２"),                     System,    "#000000", Align::Left, WindowFont},
    {{"Player", 1},  Kind::TextBox,       Names,    2520, 540,  1935, 375,   Empty,                               System,    "#000000", Align::Left, Gothic12Bold, QT_TRANSLATE_NOOP("StartUp", "Name of player 2")},
    {{"Start"},      Kind::CommandButton, Window,   1320, 1980, 2655, 435,   QT_TRANSLATE_NOOP("StartUp", "ゲーム開始"),                        System,    System,    Align::Left, WindowFont, QT_TRANSLATE_NOOP("StartUp", "Starts the game with these names")},
};
// clang-format on

} // namespace

// Refers to the table itself, which lasts as long as the program.
std::span<const ControlRow> startUpControls() { return controlRows; }
