#include "platform/program/Translations.h"

#include "platform/program/LocaleSettings.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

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

bool namesNoLanguage(const QString& name)
{
    const QString language = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    return language.isEmpty() || language == QLatin1String("C") ||
           language == QLatin1String("POSIX");
}

// The translation among `available` for a desktop's language, most precise first: its own
// territory's ("pt_BR"), the language's alone ("de"), then another territory's of the same
// script (pt_PT reads pt_BR; zh_TW, written in traditional characters, not zh_CN).
QString translationFor(const QString& desktopLanguage, const QStringList& available)
{
    const QLocale locale(desktopLanguage);
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return {}; // a language Qt does not know
    const QString language = QLocale::languageToCode(locale.language());
    if (language == QLatin1String(SourceLanguage))
        return language;
    // "pt" alone names no territory, though QLocale gives it Brazil's.
    const bool namesTerritory =
        desktopLanguage.contains(QLatin1Char('-')) || desktopLanguage.contains(QLatin1Char('_'));
    const QString own = language + QLatin1Char('_') + QLocale::territoryToCode(locale.territory());
    if (namesTerritory && available.contains(own))
        return own;
    if (available.contains(language))
        return language;
    for (const QString& name : available) {
        const QLocale other(name);
        if (other.language() == locale.language() && other.script() == locale.script())
            return name;
    }
    return {};
}

bool install(QTranslator& translator)
{
    return QCoreApplication::installTranslator(&translator);
}

} // namespace

QString chooseLanguage(const QStringList& desktopLanguages, const QStringList& available)
{
    for (const QString& desktopLanguage : desktopLanguages) {
        if (namesNoLanguage(desktopLanguage))
            return {};
        const QString chosen = translationFor(desktopLanguage, available);
        if (!chosen.isEmpty())
            return chosen;
    }
    if (desktopLanguages.isEmpty())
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

std::optional<std::string> setting(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// The desktop's languages from the environment; what is malformed in it is said here, once.
QStringList desktopLanguages()
{
    const DesktopLanguages read = readDesktopLanguages(
        {setting("LANGUAGE"), setting("LC_ALL"), setting("LC_MESSAGES"), setting("LANG")});
    for (const std::string& complaint : read.complaints)
        std::fprintf(stderr, "%s\n", complaint.c_str());
    QStringList names;
    for (const std::string& name : read.names)
        names.append(QString::fromLatin1(name));
    return names;
}
} // namespace

QString spokenLanguage()
{
    return spoken.isEmpty() ? QString::fromLatin1(SourceLanguage) : spoken;
}

QLocale spokenLocale()
{
    return QLocale(spokenLanguage());
}

QString installTranslations()
{
    const QString chosen = chooseLanguage(desktopLanguages(), builtInTranslations());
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
