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

// The substitute Debian installs for each of the design's faces.
QString designSubstitute(const QString& face)
{
    if (face == QString::fromUtf8(JapaneseGothic) || face == QLatin1String("MS PGothic"))
        return QStringLiteral("IPAPGothic");
    if (face == QString::fromUtf8(Arial))
        return QStringLiteral("Liberation Sans");
    return {};
}

// The installed faces that show `face`, in the order of its substitutes: a language's own face,
// then the design's substitute, or the face itself where it is installed; else the face as named
// (Qt then falls back as it can). Named directly, Qt loads a face at once; named by a face that is
// not installed, Qt tries that one first, and for every script of every text asks fontconfig for
// two lists of fallbacks before it settles on the substitute.
QStringList shownFaces(const QString& face)
{
    const bool faceInstalled = installed(face);
    const QString standIn = designSubstitute(face);
    QStringList shown;
    for (const QString& substitute : QFont::substitutes(face)) {
        if (faceInstalled && substitute.compare(standIn, Qt::CaseInsensitive) == 0)
            shown.append(face);
        else if (const std::optional<QString> family = listed(substitute))
            shown.append(*family); // Qt keeps substitutes in lower case
    }
    if (faceInstalled && !shown.contains(face))
        shown.append(face);
    shown.removeDuplicates();
    return shown.isEmpty() ? QStringList{face} : shown;
}
} // namespace

QFont makeFont(const FontSpec& wanted)
{
    QFont font;
    font.setFamilies(shownFaces(QString::fromUtf8(wanted.face)));
    font.setPointSizeF(wanted.points);
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    return font;
}

LanguageFaces languageFaces(const QString& language)
{
    // WenQuanYi Micro Hei and Nanum Gothic are small and cover their scripts whole; Noto's CJK
    // faces, which many desktops install, stand in for them. Qt lists a face by its name in the
    // desktop's language where it has one: both names are given.
    if (language == QLatin1String("ko"))
        return {{QStringLiteral("NanumGothic"), QStringLiteral("나눔고딕"),
                 QStringLiteral("Noto Sans CJK KR")},
                "fonts-nanum",
                QFontDatabase::Korean};
    if (language == QLatin1String("zh_CN"))
        return {{QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("文泉驿微米黑"),
                 QStringLiteral("Noto Sans CJK SC")},
                "fonts-wqy-microhei",
                QFontDatabase::SimplifiedChinese};
    if (language == QLatin1String("ru"))
        return {{QStringLiteral("Liberation Sans")}, "fonts-liberation2", QFontDatabase::Cyrillic};
    return {};
}

void installFontSubstitutes(const QString& language)
{
    const QStringList own = languageFaces(language).faces;
    for (const char* face : {JapaneseGothic, "MS PGothic", Arial}) {
        const QString name = QString::fromUtf8(face);
        QFont::removeSubstitutions(name);
        QFont::insertSubstitutions(name, own + QStringList{designSubstitute(name)});
    }
}

namespace {
// "a", "a or b", "a, b or c".
QString inWords(QStringList items, const QString& last)
{
    const QString final = items.takeLast();
    return items.isEmpty() ? final : items.join(QStringLiteral(", ")) + last + final;
}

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

void reportMissingFonts(const QString& language)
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
    // A language's own face, or else any font that writes its script, shows its texts.
    const LanguageFaces own = languageFaces(language);
    const bool ownInstalled = std::any_of(own.faces.begin(), own.faces.end(), installed);
    if (!own.faces.isEmpty() && !ownInstalled &&
        !packages.contains(QString::fromLatin1(own.package)) && !writesScript(own.script)) {
        missing.append(QStringLiteral("\"%1\"").arg(own.faces.first()));
        packages.append(QString::fromLatin1(own.package));
    }
    if (missing.isEmpty())
        return;
    const QString line = QStringLiteral("korvello: no font shows %1; install %2\n")
                             .arg(inWords(missing, QStringLiteral(" or ")),
                                  inWords(packages, QStringLiteral(" and ")));
    std::fputs(line.toLocal8Bit().constData(), stderr);
}

} // namespace platform
