#pragma once
// The desktop's monitors as the windows see them: positions count from the primary monitor's
// top-left, the screen is the primary monitor, and a window that a monitor change leaves wholly
// off every monitor is brought back onto the primary one.

#include <QRect>

class QWidget;

namespace platform {

// The primary monitor in the desktop's logical pixels: the one the window system marks primary,
// or else the one Qt takes for it. Empty where there is no screen at all.
QRect primaryMonitor();

// Starts watching for monitors added, removed, moved or made primary (once per program).
// `bringBack` is called for each shown window that then lies wholly outside every monitor.
void watchMonitors(void (*bringBack)(QWidget& window));

} // namespace platform
