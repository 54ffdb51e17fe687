#include "forms/AboutLayout.h"

using namespace platform;

namespace {

constexpr FontSpec WindowFont{};
constexpr FontSpec Arial9{Arial, 9};
constexpr FontSpec Arial14Bold{Arial, 14.25, true};

constexpr ControlName Window{};
constexpr const char* White = "#FFFFFF";
constexpr const char* System = nullptr;

// The title with its version, and two credit lines to its right, each as wide as its text, the
// second one set in further than the first.
// clang-format off
const ControlRow controlRows[] = {
    // control       kind                   container left  top   width height caption                         background fore       align        font
    {{"Label1"},     Kind::Label,           Window,   300,  300,  2715, 435,   QT_TRANSLATE_NOOP("About", "Korvello 1.1"),                 White,     "#C00000", Align::Left, Arial14Bold},
    {{"Label4", 0},  Kind::SelfSizingLabel, Window,   3180, 360,  2670, 225,   QT_TRANSLATE_NOOP("About", "A game of expected value"),     White,     "#000080", Align::Left, Arial9},
    {{"Command1"},   Kind::CommandButton,   Window,   2520, 1200, 1275, 315,   QT_TRANSLATE_NOOP("About", "OK"),                           White,     System,    Align::Left, WindowFont, QT_TRANSLATE_NOOP("About", "Closes this box")},
    {{"Label4", 1},  Kind::SelfSizingLabel, Window,   3540, 660,  2295, 225,   QT_TRANSLATE_NOOP("About", "by the Korvello developers"),   White,     "#000080", Align::Left, Arial9},
};
// clang-format on

} // namespace

std::span<const ControlRow> aboutControls() { return controlRows; }
