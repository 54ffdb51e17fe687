#include "platform/controls/Font.h"

#include <algorithm>
#include <cstdio>
#include <QFontDatabase>
#include <QStringList>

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

namespace {
// Qt lists fontconfig's generic names whether or not a font stands behind them.
bool writesScript(QFontDatabase::WritingSystem script)
{
    static const QStringList generic{QStringLiteral("Sans Serif"), QStringLiteral("Serif"),
                                     QStringLiteral("Monospace")};
    const QStringList families = QFontDatabase::families(script);
    return std::any_of(families.begin(), families.end(),
                       [](const QString& family) { return !generic.contains(family); });
}
} // namespace

void reportMissingFonts()
{
    struct Face {
        const char* name;
        const char* substitute;
        QFontDatabase::WritingSystem script;
        const char* package;
    };
    const Face faces[] = {
        {JapaneseGothic, "IPAPGothic", QFontDatabase::Japanese, "fonts-ipafont-gothic"},
        {Arial, "Liberation Sans", QFontDatabase::Latin, "fonts-liberation2"},
    };
    QStringList missing, packages;
    for (const Face& face : faces) {
        // The substitute, or else any font that writes the face's script, shows its texts.
        if (QFontDatabase::hasFamily(QString::fromLatin1(face.substitute)) ||
            writesScript(face.script))
            continue;
        missing.append(QStringLiteral("\"%1\"").arg(QString::fromUtf8(face.name)));
        packages.append(QString::fromLatin1(face.package));
    }
    if (missing.isEmpty())
        return;
    const QString line =
        QStringLiteral("korvello: no font shows %1; install %2\n")
            .arg(missing.join(QStringLiteral(" or ")), packages.join(QStringLiteral(" and ")));
    std::fputs(line.toLocal8Bit().constData(), stderr);
}

} // namespace platform
