#pragma once
// Fonts as the layouts give them: face, size in points, weight, italic. The character set of
// the design (128 Japanese, 0 Western) needs no setting of its own: the faces are mapped to
// substitutes that cover it.

#include <QFont>

namespace platform {

struct FontSpec {
    const char* face = nullptr; // nullptr: the container's font
    double points = 0;
    bool bold = false;
    bool italic = false;
};

inline constexpr const char* JapaneseGothic = "ＭＳ Ｐゴシック";
inline constexpr const char* Arial = "Arial";

// The font of a layout's face, naming the installed substitute (installFontSubstitutes) where the
// face itself is not installed: the same face on screen, found without a detour.
QFont makeFont(const FontSpec& wanted);

// Maps the design's faces to the substitutes installed on Debian (IPAPGothic, Liberation Sans),
// which fontconfig does not alias by itself.
void installFontSubstitutes();

// Writes one line to stderr when no installed font can show a face of the design (a Japanese
// face for "ＭＳ Ｐゴシック", a Latin one for "Arial"), naming the faces and the Debian packages
// that provide their substitutes. The game plays on either way. Needs the application object.
void reportMissingFonts();

} // namespace platform
