#pragma once
// Which of Qt's window-system platforms the program asks for. A Wayland client cannot place its
// own windows, and the program centres its windows and places the about box over the board: in
// a Wayland session that also offers X11 (XWayland), it runs as an X11 client so that they land
// where it puts them.

#include <string_view>

namespace platform {

// The variables the choice depends on; an unset variable is empty.
struct DisplayEnvironment {
    std::string_view qtPlatform;     // QT_QPA_PLATFORM: the user's own choice
    std::string_view x11Display;     // DISPLAY
    std::string_view waylandDisplay; // WAYLAND_DISPLAY
    std::string_view sessionType;    // XDG_SESSION_TYPE
};

enum class PlatformChoice {
    QtDefault, // Qt picks as it would: the user's choice, X11, or native Wayland without XWayland
    Xcb,       // X11 through XWayland
};

PlatformChoice choosePlatform(const DisplayEnvironment& environment);

// Reads the variables above from the process environment.
DisplayEnvironment currentDisplayEnvironment();

// Makes the choice for the process: sets QT_QPA_PLATFORM to "xcb" when that is the choice,
// otherwise leaves the environment alone. Call before the application object is created.
void applyPlatformChoice();

} // namespace platform
