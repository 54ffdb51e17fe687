#pragma once
// A shown window kept where it stood across a change of window manager. A manager that goes
// leaves the window where its own rule puts it (its frame's corner, or the gravity's), or
// unmapped, and one that takes over takes it on there, or places it by its own rule: the client
// area is put back where it stood, on the manager's notices, for a while after.

#include "platform/window/PlacedWindow.h"
#include "platform/window/PlacementBounds.h"

#include <chrono>
#include <QObject>
#include <QPoint>
#include <QTimer>

namespace platform {

class ManagerHandover : public QObject {
    Q_OBJECT
public:
    // The window outlives the handover.
    ManagerHandover(PlacedWindow& window, const PlacementBounds& bounds);

    // The window's manager went: the place is kept as long as no manager holds the window (the
    // one that let go may hold it a moment longer, and a frame may outlast it), mapped again
    // where the manager left it unmapped.
    void keep(QPoint place);
    // A manager took over: the place is restated until it holds the window there, framed.
    void restateUnder(QPoint place);
    // For a manager that reads a window's hints only as it takes the window on: once it holds
    // the window framed (taken off the screen before, a window may be taken on as minimised by a
    // manager still starting: mutter 48), the window is taken off the screen, and shown again
    // once the manager has let go of it (or, where it does not in time, with the state it left
    // on the window removed).
    void remapOnceFramed();

    bool isActive() const { return mode != Mode::None || remapWhenFramed; }
    bool isRemapping() const { return remapping; }
    // Something changed about the window as the manager holds it.
    void noticed();

signals:
    // Kept where no manager holds the window: it has no frame now.
    void leftUnframed();
    // The handover is over; the window stands where it is to stay.
    void ended();

private:
    enum class Mode { None, Keeping, Restating };

    void start(Mode next, QPoint place);
    void step();
    void remap();
    void restate();
    void finishRemap();
    void end();

    PlacedWindow& window;
    const PlacementBounds bounds;
    Mode mode = Mode::None;
    QPoint place;
    QTimer endTimer, restateTimer, letGoTimer;
    std::chrono::steady_clock::time_point lastRestate;
    bool remapWhenFramed = false;
    bool remapping = false;
};

} // namespace platform
