#pragma once
// What the command line asks for, read without acting on it: start, help, the version, or a
// refusal naming the argument at fault. Plain text handling.

#include <string_view>
#include <vector>

namespace platform {

struct CommandLineVerdict {
    enum class Ask { Start, Help, Version, Refuse };
    Ask ask = Ask::Start;
    // For a refusal: what is wrong ("unknown option") and the argument at fault.
    const char* fault = nullptr;
    std::string_view argument;
};

// --help and --version win wherever they stand before "--"; otherwise an option the program and
// the toolkit do not know, an operand, or a toolkit option without its value is refused. The
// toolkit's own options (-platform, -display, -style, ...) are left to it. `arguments` leaves out
// the program's name.
CommandLineVerdict readCommandLine(const std::vector<std::string_view>& arguments);

} // namespace platform
