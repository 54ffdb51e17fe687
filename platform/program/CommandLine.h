#pragma once
// The program's command line, read before any display is opened.

namespace platform {

// Answers --help and --version on standard output and ends the program with status 0; ends it
// with status 2 and the usage on standard error for an option it does not know, an operand, or a
// toolkit option without its value. Leaves the toolkit's own options (-platform, -display,
// -style, ...) to the toolkit. Returns only when the program is to start.
void handleCommandLine(int argc, char** argv);

} // namespace platform
