// libFuzzer target: any arguments (the input split at zero bytes) make the program start, answer
// --help or --version, or refuse an argument it was given; never a crash.

#include "platform/program/CommandLineReading.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

using platform::CommandLineVerdict;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> arguments;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\0', at), text.size());
        arguments.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    const CommandLineVerdict verdict = platform::readCommandLine(arguments);
    bool given = false;
    for (std::string_view argument : arguments)
        given |= argument.data() == verdict.argument.data() &&
                 argument.size() == verdict.argument.size();
    switch (verdict.ask) {
    case CommandLineVerdict::Ask::Refuse:
        if (!verdict.fault || !given)
            __builtin_trap();
        break;
    case CommandLineVerdict::Ask::Start:
        // --help and --version before "--" are never passed over.
        for (std::string_view argument : arguments)
            if (argument == "--")
                break;
            else if (argument == "--help" || argument == "--version")
                __builtin_trap();
        break;
    case CommandLineVerdict::Ask::Help:
    case CommandLineVerdict::Ask::Version:
        break;
    }
    return 0;
}
