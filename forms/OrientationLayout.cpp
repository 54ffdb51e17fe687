#include "forms/OrientationLayout.h"

using namespace platform;

namespace {

constexpr FontSpec WindowFont{};
constexpr FontSpec Gothic9{JapaneseGothic, 9.75};

constexpr ControlName Window{};
constexpr const char* System = nullptr;
constexpr const char* Black = "#000000";

// The rule lines from top to bottom; each one is as wide as its text. The two prize lines are
// indented, and the last line stands to the left of OK. The doubled の of Label1(2) is known and
// kept: a change to a rule text is a decision of its own.
// clang-format off
const ControlRow controlRows[] = {
    // control       kind                   container left  top   width height caption                                                                              background fore   align        font
    {{"Label1", 6},  Kind::SelfSizingLabel, Window,   300,  240,  6180, 195,   QT_TRANSLATE_NOOP("Orientation", "２人のプレーヤーが交互にさいころを投げて、獲得ポイントを争うゲームです。"),           System,    Black, Align::Left, Gothic9},
    {{"Label1", 0},  Kind::SelfSizingLabel, Window,   300,  780,  6915, 195,   QT_TRANSLATE_NOOP("Orientation", "プレーヤーは２つのさいころを投げて、同じ目が出ると賞金を受け取ることができます。"),   System,    Black, Align::Left, Gothic9},
    {{"Label1", 1},  Kind::SelfSizingLabel, Window,   480,  1080, 5085, 195,   QT_TRANSLATE_NOOP("Orientation", "１の目が２つ同時に出た場合には５０００ポイントを獲得します。"),                       System,    Black, Align::Left, Gothic9},
    {{"Label1", 2},  Kind::SelfSizingLabel, Window,   480,  1380, 5670, 195,   QT_TRANSLATE_NOOP("Orientation", "１以外のの目が２つ同時に出た場合には１０００ポイントを獲得します。"),                 System,    Black, Align::Left, Gothic9},
    {{"Label1", 3},  Kind::SelfSizingLabel, Window,   300,  1980, 6075, 195,   QT_TRANSLATE_NOOP("Orientation", "ただし、プレーヤーは１回ごとに３００ポイントを支払わなければなりません。"),           System,    Black, Align::Left, Gothic9},
    {{"Label1", 4},  Kind::SelfSizingLabel, Window,   300,  2520, 4185, 195,   QT_TRANSLATE_NOOP("Orientation", "プレーヤーの最初の持ち金は１００００ポイントです。"),                                 System,    Black, Align::Left, Gothic9},
    {{"Label1", 5},  Kind::SelfSizingLabel, Window,   300,  3120, 3930, 195,   QT_TRANSLATE_NOOP("Orientation", "用意ができたら、ＯＫボタンをクリックして下さい。"),                                   System,    Black, Align::Left, Gothic9},
    {{"OK"},         Kind::CommandButton,   Window,   5400, 3000, 1515, 435,   QT_TRANSLATE_NOOP("Orientation", "OK"),                                                                                 System,    System, Align::Left, WindowFont, QT_TRANSLATE_NOOP("Orientation", "Opens the board")},
};
// clang-format on

} // namespace

std::span<const ControlRow> orientationControls() { return controlRows; }
