#include "platform/program/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {
namespace {

// Where qt_add_translations puts the game's compiled translations among the resources.
const QString ResourceFolder = QStringLiteral(":/i18n");
const QString FilePrefix = QStringLiteral("korvello_");

// "de-Latn-DE" and "de_DE" name German; the names a translation may carry, most precise first.
QStringList candidateNames(const QString& uiLanguage)
{
    const QLocale locale(uiLanguage);
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return {};
    const QString language = QLocale::languageToCode(locale.language());
    QStringList names;
    // "pt" alone names no territory, though QLocale gives it Brazil's.
    const bool namesTerritory =
        uiLanguage.contains(QLatin1Char('-')) || uiLanguage.contains(QLatin1Char('_'));
    if (namesTerritory && locale.territory() != QLocale::AnyTerritory)
        names.append(language + QLatin1Char('_') + QLocale::territoryToCode(locale.territory()));
    names.append(language);
    return names;
}

bool namesNoLanguage(const QString& uiLanguage)
{
    const QString name = uiLanguage.section(QLatin1Char('.'), 0, 0);
    return name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX");
}

bool install(QTranslator& translator)
{
    return QCoreApplication::installTranslator(&translator);
}

} // namespace

QString chooseLanguage(const QStringList& uiLanguages, const QStringList& available)
{
    for (const QString& uiLanguage : uiLanguages) {
        const QStringList names =
            namesNoLanguage(uiLanguage) ? QStringList() : candidateNames(uiLanguage);
        if (names.isEmpty())
            return {};
        if (names.last() == QLatin1String(SourceLanguage))
            return names.last();
        for (const QString& name : names)
            if (available.contains(name))
                return name;
    }
    if (uiLanguages.isEmpty())
        return {};
    const QString fallback = QString::fromLatin1(FallbackLanguage);
    return available.contains(fallback) ? fallback : QString();
}

QStringList builtInTranslations()
{
    QStringList names;
    const QStringList files = QDir(ResourceFolder).entryList({FilePrefix + QStringLiteral("*.qm")});
    for (const QString& file : files)
        names.append(file.mid(FilePrefix.size()).chopped(3));
    return names;
}

namespace {
QString spoken;
}

QLocale spokenLocale()
{
    return QLocale(spoken.isEmpty() ? QString::fromLatin1(SourceLanguage) : spoken);
}

QString installTranslations()
{
    const QString chosen = chooseLanguage(QLocale::system().uiLanguages(), builtInTranslations());
    spoken = chosen;
    if (chosen.isEmpty())
        return chosen; // the source texts, and the toolkit's as it is built
    // Both translators belong to the application, which lives as long as the program speaks.
    if (chosen != QLatin1String(SourceLanguage)) {
        auto* game = new QTranslator(QCoreApplication::instance());
        if (!game->load(FilePrefix + chosen, ResourceFolder) || !install(*game)) {
            delete game;
            spoken.clear();
            return {}; // a broken translation: the source texts rather than a half-spoken game
        }
    }
    // The toolkit's texts in the same language (Qt's own source texts are English). Without its
    // file, the toolkit's texts stay English.
    auto* toolkit = new QTranslator(QCoreApplication::instance());
    if (!toolkit->load(QStringLiteral("qtbase_") + chosen,
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !install(*toolkit))
        delete toolkit;
    return chosen;
}

QString translateWithPlace(const char* context, const char* source, const QString& value)
{
    QString text = QCoreApplication::translate(context, source);
    if (!text.contains(QLatin1String("%1")))
        text = QString::fromUtf8(source);
    return text.arg(value);
}

} // namespace platform
