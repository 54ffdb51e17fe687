/*
 * Checks the arguments in two passes, reading argv without changing it, so accepted options are
 * still there for the toolkit. The first pass looks only for --help and --version; the second
 * looks each argument up in the tables of toolkit options and ends the program at the first one it
 * cannot place. The tables hold names without dashes, so one entry serves both spellings.
 */
#include "platform/program/CommandLine.h"

#include "platform/program/Application.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace platform {
namespace {

constexpr const char* Usage = "Usage: korvello [OPTION]...\n"
                              "A dice game for two players at one desktop.\n"
                              "\n"
                              "      --help     display this help and exit\n"
                              "      --version  output version information and exit\n"
                              "\n"
                              "The options of Qt, the toolkit, are taken as well, among them\n"
                              "-platform NAME, -display DISPLAY, -style STYLE, -geometry GEOMETRY\n"
                              "and -reverse.\n";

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
    // Something must follow the '=': "style=Fusion" matches, while a bare "style=" does not and
    // ends up refused as an unknown option.
    for (std::string_view prefix : QtOptionsWithJoinedValue)
        if (name.size() > prefix.size() && name.substr(0, prefix.size()) == prefix)
            return true;
    return false;
}

[[noreturn]] void refuse(const char* what, const char* argument)
{
    std::fprintf(stderr, "korvello: %s '%s'\n%s", what, argument, Usage);
    std::exit(2);
}

[[noreturn]] void printVersion()
{
    // Kept in a local because its strings are converted within the printf call: the temporary
    // UTF-8 buffers live until that call returns.
    const VersionRecord record = versionRecord();
    std::printf("korvello %s\n%s\n"
                "Copyright (c) 2026 The Korvello developers\n"
                "License MIT: the terms are in the LICENSE file that comes with the program.\n",
                record.version.toUtf8().constData(), record.description.toUtf8().constData());
    std::exit(0);
}

} // namespace

void handleCommandLine(int argc, char** argv)
{
    // --help and --version win wherever they stand, as GNU programs have it; whatever else is
    // wrong is told only when neither is asked for.
    for (int i = 1; i < argc && std::string_view(argv[i]) != "--"; ++i) {
        const std::string_view argument(argv[i]);
        // This pass does not skip option values, so "-title --help" prints the help too.
        if (argument == "--help") {
            std::fputs(Usage, stdout);
            std::exit(0);
        }
        if (argument == "--version")
            printVersion();
    }
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        // A closing "--" is accepted when it comes last; anything after it would be an operand,
        // and the program takes none.
        if (argument == "--") {
            if (i + 1 < argc)
                refuse("extra operand", argv[i + 1]);
            break;
        }
        // Catches the empty argument and a lone "-" as well, and the length check makes
        // argument[1] valid below.
        if (argument.size() < 2 || argument[0] != '-')
            refuse("extra operand", argv[i]);
        // Both "-style" and "--style" become "style"; a third dash would stay in the name and
        // match nothing.
        std::string_view name = argument.substr(argument[1] == '-' ? 2 : 1);
        if (listed(QtFlags, name) || joinedQtOption(name))
            continue;
        if (!listed(QtOptionsWithValue, name))
            refuse("unknown option", argv[i]);
        if (i + 1 == argc)
            refuse("option needs a value", argv[i]);
        // Steps over the value so that it is not judged as an argument itself: in "-title Dice",
        // "Dice" would otherwise be refused as an operand.
        ++i;
    }
}

} // namespace platform
