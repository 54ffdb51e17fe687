/*
 * Carries out the verdict of readCommandLine(): it either returns to the caller or prints and ends
 * the process. The parsing itself has no side effects, so output and exit statuses are decided
 * here alone.
 */
#include "platform/program/CommandLine.h"

#include "platform/program/Application.h"
#include "platform/program/CommandLineReading.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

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

[[noreturn]] void printVersion()
{
    // The temporary byte arrays from toUtf8() live until the printf call is complete, so their
    // pointers are valid throughout it.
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
    // Skips the program's name; with argc 0 the range is empty instead of starting past its end.
    // The views point into argv, which must outlive the verdict.
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const CommandLineVerdict verdict = readCommandLine(arguments);
    switch (verdict.ask) {
    case CommandLineVerdict::Ask::Start:
        return;
    case CommandLineVerdict::Ask::Help:
        std::fputs(Usage, stdout);
        std::exit(0);
    case CommandLineVerdict::Ask::Version:
        // Does not return, so control cannot run on into the refusal.
        printVersion();
    case CommandLineVerdict::Ask::Refuse:
        // A string_view carries no promise of a terminating zero, so its length is passed as the
        // precision, which printf takes as an int.
        std::fprintf(stderr, "korvello: %s '%.*s'\n%s", verdict.fault, int(verdict.argument.size()),
                     verdict.argument.data(), Usage);
        std::exit(2);
    }
}

} // namespace platform
