/*
 * Sorts the arguments into a verdict in two passes, without printing or exiting. The first pass
 * looks only for a request for help or the version; the second walks the arguments in order,
 * stepping over option values, and stops at the first fault. A walk that finds none returns the
 * default verdict, which is to start.
 */
#include "platform/program/CommandLineReading.h"

#include <array>
#include <cstddef>

namespace platform {
namespace {

// The toolkit's options as Qt 6 reads them, with one dash or two: those whose value is the next
// argument, flags, and those whose value follows '='.
constexpr std::array<std::string_view, 16> QtOptionsWithValue{
    "platform",        "platformpluginpath",
    "platformtheme",   "plugin",
    "qwindowgeometry", "geometry",
    "qwindowtitle",    "title",
    "qwindowicon",     "icon",
    "display",         "name",
    "style",           "stylesheet",
    "session",         "visual"};
constexpr std::array<std::string_view, 8> QtFlags{"reverse", "widgetcount", "sync",   "nograb",
                                                  "dograb",  "testability", "qdevel", "nocolor"};
constexpr std::array<std::string_view, 3> QtOptionsWithJoinedValue{
    "style=", "stylesheet=", "qmljsdebugger="};

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& names, std::string_view name)
{
    for (std::string_view known : names)
        if (name == known)
            return true;
    return false;
}

bool joinedQtOption(std::string_view name)
{
    // The name must be longer than the prefix: "style=fusion" has 12 characters against 6 and
    // passes, while a bare "style=" is refused as an unknown option.
    for (std::string_view prefix : QtOptionsWithJoinedValue)
        if (name.size() > prefix.size() && name.substr(0, prefix.size()) == prefix)
            return true;
    return false;
}

// Neither the text nor the argument is copied, so both must outlive the verdict; the callers pass
// literals and views of the arguments.
CommandLineVerdict refusal(const char* fault, std::string_view argument)
{
    return {CommandLineVerdict::Ask::Refuse, fault, argument};
}

} // namespace

CommandLineVerdict readCommandLine(const std::vector<std::string_view>& arguments)
{
    // As GNU programs have it: whatever else is wrong is told only when neither is asked for.
    for (std::string_view argument : arguments) {
        if (argument == "--")
            break;
        if (argument == "--help")
            return {CommandLineVerdict::Ask::Help, nullptr, {}};
        if (argument == "--version")
            return {CommandLineVerdict::Ask::Version, nullptr, {}};
    }
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--") {
            // Anything after "--" is an operand, and none is taken; a "--" at the very end is
            // accepted.
            if (i + 1 < arguments.size())
                return refusal("extra operand", arguments[i + 1]);
            break;
        }
        // The size test also guards the look at argument[1] below. An empty argument and a lone
        // "-" count as operands.
        if (argument.size() < 2 || argument[0] != '-')
            return refusal("extra operand", argument);
        // "-platform" and "--platform" both become "platform"; a third dash would stay in the name
        // and match nothing.
        const std::string_view name = argument.substr(argument[1] == '-' ? 2 : 1);
        if (listed(QtFlags, name) || joinedQtOption(name))
            continue;
        if (!listed(QtOptionsWithValue, name))
            return refusal("unknown option", argument);
        if (i + 1 == arguments.size())
            return refusal("option needs a value", argument);
        // Steps over the value, which is not judged: in "-platform xcb -reverse" the walk goes
        // from index 0 to 2.
        ++i;
    }
    return {};
}

} // namespace platform
