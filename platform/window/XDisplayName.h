#pragma once
// The name of the display Qt connected to, as a second connection to it needs it.

#include <QByteArray>

namespace platform::x11 {

// Qt's display name: what -display or DISPLAY named; empty where there is none.
QByteArray displayName();

} // namespace platform::x11
