#pragma once
// The desktop's languages as the locale settings name them (LANGUAGE, LC_ALL, LC_MESSAGES, LANG):
// another program's word, read by a pure function. A value that is not a locale name counts as
// unset, and the reading says so in one line for each such setting.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The four settings as the environment holds them: any bytes, or unset.
struct LocaleSettings {
    std::optional<std::string> language, lcAll, lcMessages, lang;
};

struct DesktopLanguages {
    // Locale names without codeset or modifier, the desktop's first choice first ("de_AT", "de"):
    // LANGUAGE's entries, then the locale of messages. "C" where that locale names no language;
    // empty where nothing is set.
    std::vector<std::string> names;
    // One line for each setting whose value is plainly malformed, naming the setting alone.
    std::vector<std::string> complaints;
};

// No locale name is longer; no desktop lists more languages.
inline constexpr std::size_t MaxLocaleName = 64;
inline constexpr std::size_t MaxLanguageEntries = 64;

// As gettext reads them: the locale of messages is LC_ALL's, else LC_MESSAGES', else LANG's (the
// first that is set and not empty); LANGUAGE's list of names comes before it, unless that locale
// names no language (C, POSIX, or none set). Empty entries of LANGUAGE are passed over.
DesktopLanguages readDesktopLanguages(const LocaleSettings& settings);

// language[_TERRITORY][.codeset][@modifier] in ASCII ("pt_BR.UTF-8", "ca_ES@valencia"), or C or
// POSIX with an optional codeset ("C.UTF-8"); at most MaxLocaleName bytes.
bool isLocaleName(std::string_view name);

} // namespace platform
