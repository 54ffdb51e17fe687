#pragma once
// Program start on the toolkit.

#include <QApplication>
#include <memory>

namespace platform {

// Opens the display and sets up what every window shares: the style, the font substitutes, the
// program's icon, name and version. Where no display can be opened it writes one line to stderr
// and exits with status 1.
std::unique_ptr<QApplication> startApplication(int& argc, char** argv);

// The window icon of every window and of the program.
QIcon programIcon();

} // namespace platform
