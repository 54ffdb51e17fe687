#include "platform/controls/Font.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <QFontDatabase>
#include <QStringList>

namespace platform {
namespace {
// The family as the font database lists it, or nothing. Asked this way it answers from the list
// Qt has read already; QFontDatabase::hasFamily asks fontconfig to resolve the name first, as
// dear as laying out a line of text.
std::optional<QString> listed(const QString& family)
{
    const QStringList families = QFontDatabase::families();
    const auto found = std::find_if(families.begin(), families.end(), [&](const QString& f) {
        return f.compare(family, Qt::CaseInsensitive) == 0;
    });
    return found == families.end() ? std::nullopt : std::optional(*found);
}

bool installed(const QString& family)
{
    return listed(family).has_value();
}

// The installed face that shows `face`: the face itself, else its first installed substitute,
// else the face as named (Qt then falls back as it can). Named directly, Qt loads the face at
// once; named by a face that is not installed, Qt tries that one first, and for every script of
// every text asks fontconfig for two lists of fallbacks before it settles on the substitute.
QString shownFace(const QString& face)
{
    if (installed(face))
        return face;
    for (const QString& substitute : QFont::substitutes(face))
        if (const std::optional<QString> family = listed(substitute))
            return *family; // Qt keeps substitutes in lower case
    return face;
}
} // namespace

QFont makeFont(const FontSpec& wanted)
{
    QFont font(shownFace(QString::fromUtf8(wanted.face)));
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
        if (installed(QString::fromLatin1(face.substitute)) || writesScript(face.script))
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
