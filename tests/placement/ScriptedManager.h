#pragma once
// A window manager played from a script, standing in for the X server and its manager under a
// window's placement: it answers for the frame, frames, maps, moves and lets go of the window as
// a row of a table says, and counts how often the program moved the window once shown.

#include "platform/window/PlacedWindow.h"

#include <functional>
#include <optional>
#include <QMargins>
#include <QPoint>
#include <QSize>

namespace placement {

using platform::ManagerId;

// How a manager frames a window.
struct Behaviour {
    std::optional<QMargins> answer; // before the first show; nothing where it cannot tell
    QMargins drawn;                 // the frame it draws
    bool states = true;             // states the frame it draws (else it is only seen)
    bool statesLate = false;        // states it a moment after it framed the window
    bool neverStates = false;       // says it states frames, and states none
    bool mapsByCorner = false;      // puts a mapped window's frame corner where its client asked
    bool reportsLate = false;       // reports a moved window where it stood before, once
    bool unstatesAsNone = false;    // letting go of a window, states no frame (openbox)
    // Reads a window's hints only as it takes the window on, and, taking over from another,
    // takes a window that is off the screen before it framed it as minimised (mutter 48).
    bool readsHintsOnTakingOn = false;
};

class ScriptedManager : public platform::PlacedWindow {
public:
    ScriptedManager(ManagerId manager, Behaviour behaviour, QSize client)
        : running(manager), behaviour(behaviour), client(client)
    {
    }

    // The toolkit's report of a place, as a move event brings it.
    std::function<void(QPoint)> heard = [](QPoint) {};

    // What the program did and asked once the window was shown.
    int moves = 0;
    mutable int questions = 0;

    // The script.
    // The toolkit maps the window; the manager frames it at once (stating its frame, unless it
    // states it late or never).
    void show()
    {
        shown = true;
        if (running == 0) {
            place = requested;
            return;
        }
        framed = true;
        place = behaviour.mapsByCorner ? requested + corner() : requested;
        if (behaviour.states && !behaviour.statesLate && !behaviour.neverStates)
            stated = behaviour.drawn;
        report(place);
    }
    // The toolkit hides the window: the manager lets go of it and takes away its frame.
    void hide()
    {
        shown = false;
        framed = false;
        stated = behaviour.unstatesAsNone ? std::optional(QMargins()) : std::nullopt;
    }
    // The frame drawn a moment after the window was framed (a frames client of its own).
    void stateLateFrame() { stated = behaviour.drawn; }
    // The manager goes: the window comes back to the root at its frame's corner, or where its
    // frames client holds it until that client goes too.
    void managerGoes(bool framesOutlastIt = false)
    {
        running = 0;
        if (framesOutlastIt)
            return;
        frameGoes();
    }
    void frameGoes()
    {
        framed = false;
        stated.reset();
        place -= corner();
        report(place);
    }
    // Another manager takes over; it frames the window where the one before left it, at once
    // or with frameTakenOver().
    void managerComes(ManagerId manager, Behaviour next, bool framesAtOnce = true)
    {
        running = manager;
        behaviour = next;
        hintsToRead = next.readsHintsOnTakingOn;
        if (framesAtOnce)
            frameTakenOver();
    }
    void frameTakenOver()
    {
        if (!shown)
            return;
        framed = true;
        stated = behaviour.states ? std::optional(behaviour.drawn) : std::nullopt;
        report(place);
    }
    bool isMinimised() const { return minimised; }
    QPoint clientPlace() const { return place; }
    QMargins drawn() const { return behaviour.drawn; }

    // platform::PlacedWindow
    ManagerId manager() const override { return asked(running); }
    bool managerStatesFrames() const override { return asked(running != 0 && behaviour.states); }
    std::optional<QMargins> askFrame(std::chrono::milliseconds) override
    {
        if (running == 0)
            return QMargins();
        // The answer stands in the frame extents until the window is framed.
        stated = behaviour.answer;
        return behaviour.answer;
    }
    std::optional<QMargins> statedFrame() const override { return asked(stated); }
    std::optional<QMargins> seenFrame() const override
    {
        return asked(framed ? std::optional(behaviour.drawn) : std::nullopt);
    }
    bool isFramed() const override { return asked(framed); }
    std::optional<QPoint> clientOnScreen() const override { return asked(place); }
    bool framedByToolkit() const override { return false; }
    std::optional<QMargins> toolkitFrame() const override { return std::nullopt; }
    bool isShown() const override { return shown; }
    QPoint reportedClient() const override { return reported; }
    void moveClient(QPoint to) override
    {
        moves += shown;
        requested = to;
        // The toolkit has its own move at once, and tells of it at once where the window is
        // shown, before the manager has taken it; a hidden one's it tells when it is shown.
        reported = to;
        if (!shown)
            return;
        heard(to);
        const QPoint before = place;
        place = to;
        if (behaviour.reportsLate && std::exchange(reportLate, false))
            report(before);
        report(place);
    }
    void restatePlace(QPoint to) override
    {
        moves += shown;
        requested = to;
        place = to;
        report(place);
    }
    void mapIfLeftUnmapped() override {}
    bool askTitleBarAnew() override { return std::exchange(hintsToRead, false); }
    void withdraw() override
    {
        minimised = behaviour.readsHintsOnTakingOn && !framed;
        hide();
    }
    void showAgain() override
    {
        if (minimised)
            return;
        shown = true;
        frameTakenOver();
    }
    bool isLetGo() const override { return true; }
    void forgetManagerState() override {}

private:
    QPoint corner() const { return QPoint(behaviour.drawn.left(), behaviour.drawn.top()); }
    void report(QPoint at)
    {
        reported = at;
        heard(at);
    }
    // A question to the window system, counted once the window is shown.
    template <typename T> T asked(T answer) const
    {
        questions += shown;
        return answer;
    }

    ManagerId running;
    Behaviour behaviour;
    QSize client;
    bool shown = false;
    bool framed = false;
    std::optional<QMargins> stated;
    QPoint requested, place, reported;
    bool reportLate = true;
    bool hintsToRead = false;
    bool minimised = false;
};

} // namespace placement
