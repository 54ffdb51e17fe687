#pragma once
// The colours the controls show: the layouts' colours ("#RRGGBB", or the system's) resolved for
// the colour scheme in force, light or dark.
//
// Under a light scheme a layout's colour is shown as written. Under a dark one, a colour that
// comes with its own background or text stays as written; one drawn against a system colour is
// kept where it reads against it, and otherwise gives way to a counterpart of the same hue that
// does: a text colour is lightened (black becomes the scheme's text colour), a background is
// darkened under the scheme's light text. A button left wholly to the system keeps the system's
// colours unless the face its style draws, plain or focused, does not read under the scheme's
// text; that face is then darkened too.

#include <functional>
#include <optional>
#include <QColor>
#include <QPalette>

class QPushButton;

namespace platform {

// The contrast a text drawn against a system colour reaches under a dark scheme, with room above
// the 4.5:1 that small text needs for the gradients and antialiasing of the styles' drawing.
inline constexpr double ReadableContrast = 6.0;

// The contrast ratio of two colours, from 1 (the same luminance) to 21 (black and white).
double contrastRatio(const QColor& a, const QColor& b);

// Whether `palette` (the application's, unless given) is a dark scheme's: its window colour
// darker than its text.
bool isDarkScheme(const QPalette& palette);
bool isDarkScheme();

// A control's colours as its layout row gives them; nullptr: the system's colour.
struct WrittenColours {
    const char* background = nullptr;
    const char* text = nullptr;
};

// The colours to set on a control whose system background and text colours are `system`'s
// `backgroundRole` and `textRole`; nothing for a colour left to the system. `drawn` gives the
// colour the style shows for a background colour set (a button's face is shaded from it), when
// it is not that colour itself.
struct ShownColours {
    std::optional<QColor> background, text;
};
using DrawnColour = std::function<QColor(const QColor&)>;
ShownColours shownColours(const WrittenColours& written, const QPalette& system,
                          QPalette::ColorRole backgroundRole, QPalette::ColorRole textRole,
                          const DrawnColour& drawn = {});

// What a button's style shows for a face colour: the lighter of its faces, plain and with the
// keyboard focus, which styles shade from the colour they are given. The button must outlive
// the function.
DrawnColour drawnButtonFace(const QPushButton& button);

// The highlight a control shows its keyboard focus in, standing on `ground`: under a dark scheme,
// where the system's highlight shows too faintly against a ground of the layout's own (the about
// box's white), the highlight darkened or lightened in its hue until it reads; nothing otherwise.
std::optional<QColor> focusHighlight(const QPalette& system, const QColor& ground);

// Follows the desktop's light or dark style where the toolkit gives it only as a scheme, not as
// a palette (Qt 6.5 and later), or not at all (GNOME's style as its desktop portal states it,
// which the program asks itself): under a dark style with a light palette the application gets
// a dark palette, and its own palette back when the style turns light. Every change of the
// application's palette reaches each window as an ApplicationPaletteChange event. Needs the
// application object; call once.
void followColourScheme();

// The palette the application takes under a dark style whose platform gives a light palette.
QPalette darkPalette();

} // namespace platform
