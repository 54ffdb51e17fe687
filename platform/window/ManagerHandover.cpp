/*
 * Carries a window through a change of manager as a small state machine. keep(), restateUnder()
 * and remapOnceFramed() record what is wanted; step() compares that with the window and acts, and
 * runs again on notices and when the restate timer fires. A wanted remap goes before any
 * restating, and while it is under way step() stands aside. The end timer, started afresh by
 * keep() and restateUnder(), closes the handover.
 */
#include "platform/window/ManagerHandover.h"

namespace platform {

ManagerHandover::ManagerHandover(PlacedWindow& window, const PlacementBounds& bounds)
    : window(window), bounds(bounds)
{
    for (QTimer* timer : {&endTimer, &restateTimer, &letGoTimer})
        timer->setSingleShot(true);
    connect(&endTimer, &QTimer::timeout, this, &ManagerHandover::end);
    connect(&restateTimer, &QTimer::timeout, this, &ManagerHandover::step);
    connect(&letGoTimer, &QTimer::timeout, this, &ManagerHandover::finishRemap);
}

void ManagerHandover::keep(QPoint kept)
{
    start(Mode::Keeping, kept);
}

void ManagerHandover::restateUnder(QPoint kept)
{
    start(Mode::Restating, kept);
}

void ManagerHandover::start(Mode next, QPoint kept)
{
    mode = next;
    place = kept;
    endTimer.start(bounds.handover);
    step();
}

void ManagerHandover::noticed()
{
    if (remapping) {
        if (window.isLetGo())
            finishRemap();
        return;
    }
    step();
}

void ManagerHandover::step()
{
    if (remapping || !window.isShown())
        return;
    if (remapWhenFramed && window.manager() != 0 && window.isFramed()) {
        remapWhenFramed = false;
        remap();
        return;
    }
    if (mode == Mode::None)
        return;
    const std::optional<QPoint> at = window.clientOnScreen();
    if (mode == Mode::Keeping) {
        // What is asked of the window while a manager holds it goes to that manager; a new one
        // that comes is asked to frame it where it stood.
        if (window.manager() != 0 || window.isFramed())
            return;
        emit leftUnframed();
        window.mapIfLeftUnmapped();
        if (at != place)
            restate();
        return;
    }
    // A manager that states frames must have stated this one as well; for any other, being framed
    // at the place is enough.
    const bool held = window.isFramed() &&
                      (!window.managerStatesFrames() || window.statedFrame()) && at == place;
    if (!held)
        restate();
}

void ManagerHandover::restate()
{
    const auto now = std::chrono::steady_clock::now();
    const auto since = now - lastRestate;
    // Too soon after the last one: a single timer shot covers the rest of the interval, and
    // further calls meanwhile add nothing. The wait is rounded up so that it does not end early:
    // with 50 ms between restates and 20.4 ms gone, 29.6 becomes 30.
    if (since < bounds.restateEvery) {
        if (!restateTimer.isActive())
            restateTimer.start(std::chrono::ceil<std::chrono::milliseconds>(
                bounds.restateEvery - since));
        return;
    }
    lastRestate = now;
    window.restatePlace(place);
}

void ManagerHandover::remapOnceFramed()
{
    remapWhenFramed = true;
    step();
}

void ManagerHandover::remap()
{
    // Set before withdraw(), so that a notice arriving during it goes to the let-go check and not
    // into step().
    remapping = true;
    window.withdraw();
    letGoTimer.start(bounds.letGo);
    if (window.isLetGo())
        finishRemap();
}

void ManagerHandover::finishRemap()
{
    // A notice, the timer and remap() can each lead here; the first finishes the remap and later
    // ones find nothing to do.
    if (!remapping)
        return;
    remapping = false;
    letGoTimer.stop();
    if (!window.isLetGo())
        window.forgetManagerState();
    window.showAgain();
    step();
}

void ManagerHandover::end()
{
    // Read before the fields it is computed from are cleared. A remap under way is left running
    // with its own timer, so the window is still shown again.
    const bool wasActive = isActive();
    mode = Mode::None;
    remapWhenFramed = false;
    endTimer.stop();
    restateTimer.stop();
    if (wasActive)
        emit ended();
}

} // namespace platform
