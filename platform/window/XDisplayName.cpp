#include "platform/window/XDisplayName.h"

#include <cstdlib>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
// Last: Xlib's macros would clash with Qt's names.
#include <X11/Xlib.h>

namespace platform::x11 {

QByteArray displayName()
{
    auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // Qt opens the display through Xlib where it can, with the name from -display or DISPLAY.
    if (Display* display = app ? app->display() : nullptr)
        return QByteArray(DisplayString(display));
    return qgetenv("DISPLAY");
}

} // namespace platform::x11
