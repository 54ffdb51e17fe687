#pragma once
// The language the program speaks, and the translations it installs for it: the game's own
// (built in as resources) and Qt's for the toolkit's texts (the message box's buttons). The
// game's texts are written in Japanese; that is the language whenever the desktop asks for
// Japanese or names no language (C, POSIX, unset).

#include <QLocale>
#include <QString>
#include <QStringList>

namespace platform {

// The language the game's texts are written in.
inline constexpr const char* SourceLanguage = "ja";
// The language for a desktop whose languages have no translation.
inline constexpr const char* FallbackLanguage = "en";

// The language to speak for the desktop's languages, in its order of preference (locale names
// such as "de_AT" or "pt-BR", "C" for none), with the translations `available` (names such as
// "en" or "pt_BR"). The first language that is the source language, names no language, or has a
// translation wins; a language with a translation for another territory of the same script has
// that one (pt_PT Brazilian Portuguese, de_AT German; zh_TW not the simplified Chinese of zh_CN).
// Returns SourceLanguage, a translation's name, or an empty string where the desktop names no
// language (the source texts, the toolkit's untranslated). Where none of the languages has a
// translation: FallbackLanguage, if available.
QString chooseLanguage(const QStringList& desktopLanguages, const QStringList& available);

// The names of the game's translations built into the program.
QStringList builtInTranslations();

// Chooses the language from the locale settings of the environment and installs its translations
// into the application; a setting that is plainly malformed is said once on stderr and counts as
// unset. A translation that is missing or cannot be loaded leaves the source texts. Returns what
// chooseLanguage() chose.
QString installTranslations();

// What installTranslations() chose: SourceLanguage where it chose none or has not run.
QString spokenLanguage();

// The conventions for numbers of the language installTranslations() chose: the source language's
// where it chose none or has not run.
QLocale spokenLocale();

// A translated text with one place for a value (%1), filled with `value`. A translation that
// has lost its place would drop the value: the source text is used instead.
QString translateWithPlace(const char* context, const char* source, const QString& value);

} // namespace platform
