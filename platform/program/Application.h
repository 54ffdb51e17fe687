#pragma once
// The program room, at the top: start-up, the command line, the translations, random numbers.
//
// Program start on the toolkit.

#include <memory>
#include <QApplication>

namespace platform {

// The program's version record, as the build's project() line keeps it: what the program is
// ("期待値の導入") and its version as shown ("1.00.0006").
struct VersionRecord {
    QString description;
    QString version;
};
VersionRecord versionRecord();

// Opens the display (in a Wayland session that offers X11, the X11 one: PlatformChoice.h) and
// sets up what every window shares: the style, the font substitutes, the program's icon, its
// name and its version record (as applicationVersion and the "description" property). Where no
// display can be opened it writes one line to stderr and exits with status 1.
std::unique_ptr<QApplication> startApplication(int& argc, char** argv);

// The window icon of every window and of the program.
QIcon programIcon();

} // namespace platform
