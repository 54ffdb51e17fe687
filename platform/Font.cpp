#include "platform/Font.h"

namespace platform {

QFont makeFont(const FontSpec& spec)
{
    QFont font(QString::fromUtf8(spec.face));
    font.setPointSizeF(spec.points);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    return font;
}

void installFontSubstitutes()
{
    QFont::insertSubstitution(QString::fromUtf8(JapaneseGothic), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QString::fromUtf8(Arial), QStringLiteral("Liberation Sans"));
}

} // namespace platform
