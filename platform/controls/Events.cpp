#include "platform/controls/Events.h"

#include "platform/sound/Sound.h"

#include <cstdio>
#include <cstdlib>
#include <QCoreApplication>

namespace platform {

void DoEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void End()
{
    // QCoreApplication::exit() would return into the handlers this call is nested in, and a
    // roll loop would keep spinning: leave the process instead. The window system removes our
    // windows when the connection closes.
    stopSound();
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(0);
}

} // namespace platform
