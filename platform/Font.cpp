/*
 * Turns font specifications into Qt fonts and registers substitute families, which Qt uses where a
 * requested face is not installed.
 */
#include "platform/Font.h"

namespace platform {

QFont makeFont(const FontSpec& wanted)
{
    QFont font(QString::fromUtf8(wanted.face));
    font.setPointSizeF(wanted.points);
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    return font;
}

void installFontSubstitutes()
{
    QFont::insertSubstitution(QString::fromUtf8(JapaneseGothic), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QString::fromUtf8(Arial), QStringLiteral("Liberation Sans"));
}

} // namespace platform
