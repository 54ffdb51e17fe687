#pragma once
// Fonts as the layouts give them: face, size in points, weight, italic. The character set of
// the design (128 Japanese, 0 Western) needs no setting of its own: the faces are mapped to
// substitutes that cover it.

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace platform {

struct FontSpec {
    const char* face = nullptr; // nullptr: the container's font
    double points = 0;
    bool bold = false;
    bool italic = false;
};

inline constexpr const char* JapaneseGothic = "ＭＳ Ｐゴシック";
inline constexpr const char* Arial = "Arial";

// The font of a layout's face, naming the installed substitutes (installFontSubstitutes) in their
// order, the face itself in its substitute's place where it is installed: the same face on
// screen, found without a detour.
QFont makeFont(const FontSpec& wanted);

// Maps the design's faces to the substitutes installed on Debian (IPAPGothic, Liberation Sans),
// which fontconfig does not alias by itself. A language whose script the two lack or show badly
// (`language` as Translations names it: "ko", "zh_CN", "ru") has faces of its own, named first:
// Hangul and the simplified characters are missing from IPA's faces, and their Cyrillic is set
// in full-width cells.
void installFontSubstitutes(const QString& language);

// The faces named for `language`'s texts ahead of the design's, in order of preference (empty for
// a language the design's faces show), the Debian package of the first and the script they write.
struct LanguageFaces {
    QStringList faces;
    const char* package = nullptr;
    QFontDatabase::WritingSystem script = QFontDatabase::Any;
};
LanguageFaces languageFaces(const QString& language);

// Writes one line to stderr when no installed font can show a face of the design (a Japanese
// face for "ＭＳ Ｐゴシック", a Latin one for "Arial") or the script of `language`, naming the
// faces and the Debian packages that provide them. The game plays on either way. Needs the
// application object.
void reportMissingFonts(const QString& language);

} // namespace platform
