/*
 * Reads four environment variables into a plain struct, decides from that struct alone, and writes
 * the environment only when X11 is chosen.
 */
#include "platform/window/PlatformChoice.h"

#include <cstdlib>
#include <QByteArray>
#include <QtGlobal>

namespace platform {

PlatformChoice choosePlatform(const DisplayEnvironment& environment)
{
    // A preset platform wins, and without DISPLAY there is no X server for xcb to reach.
    if (!environment.qtPlatform.empty() || environment.x11Display.empty())
        return PlatformChoice::QtDefault;
    const bool waylandSession =
        !environment.waylandDisplay.empty() || environment.sessionType == "wayland";
    return waylandSession ? PlatformChoice::Xcb : PlatformChoice::QtDefault;
}

DisplayEnvironment currentDisplayEnvironment()
{
    const auto get = [](const char* name) {
        const char* value = std::getenv(name);
        // A string_view must not be built from null; the view points into the environment, so use
        // it before that changes.
        return std::string_view(value ? value : "");
    };
    return {get("QT_QPA_PLATFORM"), get("DISPLAY"), get("WAYLAND_DISPLAY"),
            get("XDG_SESSION_TYPE")};
}

void applyPlatformChoice()
{
    if (choosePlatform(currentDisplayEnvironment()) == PlatformChoice::Xcb)
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
}

} // namespace platform
