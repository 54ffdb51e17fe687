/*
 * Turns the raw text of the locale settings into an ordered list of language names and a list of
 * complaints. Each value that is set passes through isLocaleName(), LANGUAGE entry by entry, and
 * only checked names lose their suffixes and go into the result. The helpers consume a string_view
 * from the front, so whatever is left at the end decides whether a name was well formed.
 */
#include "platform/program/LocaleSettings.h"

#include <algorithm>

namespace platform {
namespace {

bool isLower(char c)
{
    return c >= 'a' && c <= 'z';
}
bool isUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool isWordCharacter(char c)
{
    return isLower(c) || isUpper(c) || isDigit(c) || c == '-' || c == '_';
}

// Takes the run of characters that `accepts` from the front of `text`.
std::string_view takeWhile(std::string_view& text, bool (*accepts)(char))
{
    // Shortens the caller's view by what it returns; an empty run leaves the view as it was and
    // tells the caller that the part is absent.
    const auto end = std::find_if_not(text.begin(), text.end(), accepts);
    const std::string_view run = text.substr(0, std::size_t(end - text.begin()));
    text.remove_prefix(run.size());
    return run;
}

// ".codeset" and "@modifier", each optional, in that order, and nothing after them.
bool isCodesetAndModifier(std::string_view rest)
{
    // Trying the marks in this order enforces the order of the parts: for "@euro.UTF-8" the '@'
    // pass takes "euro" and leaves ".UTF-8", so the name is refused.
    for (const char mark : {'.', '@'}) {
        if (rest.empty() || rest.front() != mark)
            continue;
        rest.remove_prefix(1);
        if (takeWhile(rest, isWordCharacter).empty())
            return false;
    }
    return rest.empty();
}

// The name without its codeset and modifier: "de_DE.UTF-8@euro" is "de_DE".
std::string languageOf(std::string_view name)
{
    return std::string(name.substr(0, name.find_first_of(".@")));
}

bool namesNoLanguage(std::string_view name)
{
    const std::string language = languageOf(name);
    return language == "C" || language == "POSIX";
}

// The value of a setting that is set and not empty.
const std::string* given(const std::optional<std::string>& value)
{
    // Points into the caller's optional, so it is valid only as long as the settings are.
    return value && !value->empty() ? &*value : nullptr;
}

std::string complaint(const char* setting, const char* what)
{
    return std::string("korvello: ") + setting + " is not " + what + "; it counts as unset";
}

// LANGUAGE's entries, or nothing where one of them is not a locale name or there are too many.
std::optional<std::vector<std::string>> languageEntries(std::string_view list)
{
    std::vector<std::string> entries;
    std::size_t count = 0;
    while (true) {
        const std::size_t colon = list.find(':');
        const std::string_view entry = list.substr(0, colon);
        if (!entry.empty()) {
            // One bad entry discards the whole list. Empty entries are not counted, so
            // "de_AT.UTF-8::en" counts two and gives "de_AT" and "en".
            if (++count > MaxLanguageEntries || !isLocaleName(entry))
                return std::nullopt;
            entries.push_back(languageOf(entry));
        }
        if (colon == std::string_view::npos)
            return entries;
        list.remove_prefix(colon + 1);
    }
}

} // namespace

bool isLocaleName(std::string_view name)
{
    if (name.size() > MaxLocaleName)
        return false;
    // Handled apart because the general rule below wants two or three lower-case letters, which
    // neither C nor POSIX has.
    if (namesNoLanguage(name)) {
        const std::size_t suffix = name.find_first_of(".@");
        return suffix == std::string_view::npos || isCodesetAndModifier(name.substr(suffix));
    }
    std::string_view rest = name;
    const std::string_view language = takeWhile(rest, isLower);
    if (language.size() < 2 || language.size() > 3)
        return false;
    if (!rest.empty() && rest.front() == '_') {
        rest.remove_prefix(1);
        const std::string_view letters = takeWhile(rest, isUpper);
        const std::string_view digits = letters.empty() ? takeWhile(rest, isDigit) : letters;
        // Two capitals or three digits: "es_419" passes. Since digits repeats letters when there
        // are any, letters.empty() is what keeps "de_DEU" from passing as three digits.
        if (!(letters.size() == 2 || (letters.empty() && digits.size() == 3)))
            return false;
    }
    return isCodesetAndModifier(rest);
}

DesktopLanguages readDesktopLanguages(const LocaleSettings& settings)
{
    DesktopLanguages read;
    // The locale of messages: a malformed value is passed over as if it were unset.
    std::optional<std::string> messages;
    const std::pair<const char*, const std::optional<std::string>*> locales[] = {
        {"LC_ALL", &settings.lcAll},
        {"LC_MESSAGES", &settings.lcMessages},
        {"LANG", &settings.lang}};
    // Runs through all three even after a name is found, so that a malformed setting of lower rank
    // is still reported. With LC_ALL "xx!!" and LANG "de_DE.UTF-8", there is one complaint and the
    // locale is "de_DE".
    for (const auto& [setting, value] : locales) {
        const std::string* text = given(*value);
        if (!text)
            continue;
        if (!isLocaleName(*text)) {
            read.complaints.push_back(complaint(setting, "a locale name"));
            continue;
        }
        if (!messages)
            messages = languageOf(*text);
    }
    std::optional<std::vector<std::string>> entries;
    // Read ahead of the early returns below, so a malformed LANGUAGE is reported even when its
    // entries would not be used.
    if (const std::string* list = given(settings.language)) {
        entries = languageEntries(*list);
        if (!entries)
            read.complaints.push_back(complaint("LANGUAGE", "a list of locale names"));
    }
    if (!messages)
        return read;
    if (namesNoLanguage(*messages)) {
        read.names.push_back("C");
        return read;
    }
    if (entries)
        read.names = *entries;
    // Last, as the fallback to LANGUAGE's entries: "de:en" with LANG "de_DE" gives "de", "en",
    // "de_DE". Duplicates are not removed.
    read.names.push_back(*messages);
    return read;
}

} // namespace platform
