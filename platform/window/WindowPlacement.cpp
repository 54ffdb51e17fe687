#include "platform/window/WindowPlacement.h"

#include <algorithm>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace platform {

WindowPlacement::WindowPlacement(PlacedWindow& window, FrameKind kind, FrameMemory& memory,
                                 Bounds bounds)
    : window(window), kind(kind), memory(memory), bounds(bounds), handover(window, this->bounds)
{
    watchEnd.setSingleShot(true);
    connect(&watchEnd, &QTimer::timeout, this, [this] { look(true); });
    connect(&handover, &ManagerHandover::leftUnframed, this,
            [this] {
                current = {QMargins(), WindowFrame::Source::Unframed};
                frameManager = 0;
            });
    connect(&handover, &ManagerHandover::ended, this, [this] {
        managedBy = this->window.manager();
        managedPlace = clientPlace();
    });
}

WindowPlacement::WindowPlacement(PlacedWindow& window, FrameKind kind)
    : WindowPlacement(window, kind, FrameMemory::program(), Bounds{})
{
}

void WindowPlacement::learnFrameBeforeShow()
{
    if (window.framedByToolkit()) {
        current.source = WindowFrame::Source::Toolkit;
        return;
    }
    const ManagerId manager = window.manager();
    frameManager = manager;
    current = manager == 0 ? WindowFrame{QMargins(), WindowFrame::Source::Unframed}
                           : estimateFor(manager, true);
}

WindowFrame WindowPlacement::estimateFor(ManagerId manager, bool mayAsk)
{
    const std::optional<QMargins> ofKind = memory.frameOf(manager, kind);
    if (ofKind && memory.answerMisses(manager, kind))
        return {*ofKind, WindowFrame::Source::Borrowed};
    if (mayAsk)
        if (const std::optional<QMargins> asked = window.askFrame(bounds.frameAnswer))
            return {*asked, WindowFrame::Source::Asked};
    if (ofKind)
        return {*ofKind, WindowFrame::Source::Borrowed};
    if (const std::optional<QMargins> last = memory.lastFrame())
        return {*last, WindowFrame::Source::Borrowed};
    return {};
}

// Off X11 the toolkit's word is read as it stands: its frame comes with the native window, and
// until then it is taken as the last window's.
WindowFrame WindowPlacement::frame() const
{
    if (current.source != WindowFrame::Source::Toolkit)
        return current;
    if (const std::optional<QMargins> drawn = window.toolkitFrame())
        return {*drawn, WindowFrame::Source::Toolkit};
    return {memory.lastFrame().value_or(QMargins()), WindowFrame::Source::Toolkit};
}

QPoint WindowPlacement::clientPlace() const
{
    return moveAsked ? moveAsked->to : window.reportedClient();
}

void WindowPlacement::placeOuterLeft(int left)
{
    outerLeft = left;
    placeClient(QPoint(left + frame().margins.left(), clientPlace().y()));
}

void WindowPlacement::placeOuterTop(int top)
{
    outerTop = top;
    placeClient(QPoint(clientPlace().x(), top + frame().margins.top()));
}

void WindowPlacement::placeClient(QPoint client)
{
    const QPoint reported = window.reportedClient();
    const QPoint asked = lastAsked.value_or(reported);
    window.moveClient(client);
    lastAsked = client;
    // After the move: the toolkit reports it at once, before the manager has taken it. A hidden
    // window stands where the toolkit has it.
    if (!window.isShown())
        moveAsked.reset();
    else if (client != reported || client != asked)
        moveAsked = AskedMove{client, asked, reported};
}

void WindowPlacement::heardAt(QPoint client)
{
    // A place from before the move asked, heard again, is the manager's word from before it took
    // the move; any other place is where the window now stands.
    if (moveAsked && client != moveAsked->fromAsked && client != moveAsked->fromReported)
        moveAsked.reset();
}

void WindowPlacement::beforeShow()
{
    if (window.isShown())
        return;
    const QPoint meant = clientPlace();
    // A manager that puts a mapped window's frame corner where the client area asked to stand is
    // asked for the place less that shift.
    const QPoint shift = memory.mapShift(window.manager());
    mappedAt = meant - shift;
    if (!shift.isNull()) {
        placeClient(mappedAt);
        // For the program the window stands where it is meant to, until the manager tells.
        moveAsked = AskedMove{meant, mappedAt, mappedAt};
    } else if (shownBefore) {
        // A manager may have left a window it took off the screen elsewhere (metacity, at its
        // frame's corner), and the toolkit sends nothing for a place it believes unchanged.
        window.restatePlace(meant);
    }
}

void WindowPlacement::afterShow()
{
    shownBefore = true;
    managedPlace = clientPlace();
    managedBy = window.manager();
    if (current.source == WindowFrame::Source::Toolkit) {
        if (const std::optional<QMargins> drawn = window.toolkitFrame())
            memory.remember(managedBy, kind, *drawn);
    } else if (managedBy == 0 && !window.isFramed()) {
        current = {QMargins(), WindowFrame::Source::Unframed};
        frameManager = 0;
    } else if (current.isEstimate())
        startWatching(true);
}

void WindowPlacement::startWatching(bool moves)
{
    watching = true;
    movesBySettling = moves;
    shownBy = current;
    watchEnd.start(bounds.frameDrawn);
    look(false);
}

std::optional<WindowFrame> WindowPlacement::frameNow(bool lastLook) const
{
    const ManagerId manager = window.manager();
    const bool framed = window.isFramed();
    if (manager == 0 && !framed)
        return WindowFrame{QMargins(), WindowFrame::Source::Unframed};
    if (manager != 0 && !window.managerStatesFrames()) {
        const std::optional<QMargins> seen = framed ? window.seenFrame() : std::nullopt;
        if (!seen)
            return std::nullopt;
        return WindowFrame{*seen, WindowFrame::Source::Seen};
    }
    // The frame extents hold the manager's answer until it has framed the window. A frame may
    // also outlast its manager (mutter 48's frames client): its word still stands then.
    const bool asked = shownBy.source == WindowFrame::Source::Asked;
    const std::optional<QMargins> stated =
        !asked || framed ? window.statedFrame() : std::nullopt;
    if (!stated)
        return std::nullopt;
    // An answer of no frame at all may stand there for a moment after the window is framed (a
    // manager that draws its frames in a client of its own states them once that client has
    // drawn): only another frame counts then, until the last look.
    if (asked && shownBy.margins.isNull() && stated->isNull() && !lastLook)
        return std::nullopt;
    return WindowFrame{*stated, WindowFrame::Source::Stated};
}

void WindowPlacement::look(bool lastLook)
{
    if (!watching)
        return;
    // A window hidden meanwhile is watched again when it is next shown.
    const std::optional<WindowFrame> drawn = window.isShown() ? frameNow(lastLook) : std::nullopt;
    if (!drawn) {
        if (lastLook) {
            watching = false;
            watchEnd.stop();
        }
        return;
    }
    watching = false;
    watchEnd.stop();
    const ManagerId manager = window.manager();
    if (drawn->source != WindowFrame::Source::Unframed)
        memory.remember(manager, kind, drawn->margins);
    if (shownBy.source == WindowFrame::Source::Asked && drawn->margins != shownBy.margins)
        memory.noteAnswerMissed(manager, kind);
    current = *drawn;
    frameManager = manager;
    if (!movesBySettling)
        return;
    if (drawn->source == WindowFrame::Source::Seen)
        learnMapShift(*drawn);
    moveByFrame(shownBy.margins, drawn->margins);
    emit frameLearnt();
}

void WindowPlacement::moveByFrame(const QMargins& placedBy, const QMargins& drawn)
{
    // Across, the frame as drawn keeps the middle of the frame it was placed by, which is where a
    // centred window belongs whatever its frame; down, the share of the change its placement puts
    // above it.
    const auto meant = [](std::optional<int> outer, int now, int placedSpan, int drawnSpan,
                          int before, double share) {
        return outer ? qRound(*outer + (placedSpan - drawnSpan) * share) + before : now;
    };
    const QPoint now = clientPlace();
    const QPoint client(meant(outerLeft, now.x(), placedBy.left() + placedBy.right(),
                              drawn.left() + drawn.right(), drawn.left(), 0.5),
                        meant(outerTop, now.y(), placedBy.top() + placedBy.bottom(),
                              drawn.top() + drawn.bottom(), drawn.top(), shareAbove));
    // A manager that states no frame may also have mapped the window elsewhere than asked: it
    // moves where the frame it was placed by is the one drawn as well.
    const std::optional<QPoint> at =
        current.source == WindowFrame::Source::Seen ? window.clientOnScreen() : std::nullopt;
    if (drawn != placedBy || (at && *at != client))
        placeClient(client);
}

void WindowPlacement::learnMapShift(const WindowFrame& seen)
{
    const std::optional<QPoint> landed = window.clientOnScreen();
    if (!landed)
        return;
    const QPoint shift = *landed - mappedAt;
    // Only the shift of a frame corner put where the client asked, or none: any other is the
    // manager's own placement, not a rule of its mapping.
    if (shift.isNull() || shift == QPoint(seen.margins.left(), seen.margins.top()))
        memory.rememberMapShift(window.manager(), shift);
}

void WindowPlacement::noticed()
{
    if (handover.isRemapping()) {
        handover.noticed();
        return;
    }
    if (!window.isShown())
        return;
    look(false);
    if (handover.isActive())
        handover.noticed();
    else
        trackManagedPlace();
}

void WindowPlacement::trackManagedPlace()
{
    const ManagerId manager = window.manager();
    if (manager != 0 && manager == managedBy && window.isFramed())
        managedPlace = clientPlace();
}

void WindowPlacement::managerChanged()
{
    // Taken off the screen for the new manager: the handover goes on once it is shown again.
    if (handover.isRemapping())
        return;
    const ManagerId manager = window.manager();
    if (!window.isShown()) {
        // A manager hands a window it lets go of back to the root, which may read as its going:
        // the frame it drew still holds for it.
        if (manager == frameManager)
            return;
        // Placed anew by the next show, by what is known of the manager now.
        frameManager = manager;
        current = manager == 0 ? WindowFrame{QMargins(), WindowFrame::Source::Unframed}
                               : estimateFor(manager, false);
        return;
    }
    if (!managedPlace)
        return;
    // A frame may outlast the manager that drew it: mutter 48's frames client holds the window
    // until the session stops that client too, and the window leaves the frame only then. A
    // window the running manager let go of (it is going, or the window was mapped anew) is
    // its manager's still.
    if (manager == 0) {
        handover.keep(*managedPlace);
        return;
    }
    // A manager reads a window's type and hints when it takes the window on: one that took over
    // before the hints were rewritten gets them by the window mapped anew.
    const bool hintsChanged = window.askTitleBarAnew();
    if (manager != managedBy) {
        const QPoint place = *managedPlace;
        managedBy = manager;
        // Framed anew where it stood: the frame it then draws moves nothing.
        frameManager = manager;
        current = estimateFor(manager, false);
        startWatching(false);
        handover.restateUnder(place);
    }
    if (hintsChanged)
        handover.remapOnceFramed();
}

namespace {
std::vector<QPointer<WindowPlacement>>& placements()
{
    static std::vector<QPointer<WindowPlacement>> all;
    return all;
}
} // namespace

void heedWindowSystem(QWidget& window, WindowPlacement& placement)
{
    static const bool heeding = [] {
        whenManagerChanges([] {
            std::erase_if(placements(), [](const auto& p) { return p.isNull(); });
            for (const QPointer<WindowPlacement>& p : std::vector(placements()))
                if (p)
                    p->managerChanged();
        });
        return true;
    }();
    (void)heeding;
    auto& all = placements();
    if (std::find(all.begin(), all.end(), &placement) == all.end())
        all.push_back(&placement);
    whenNoticed(window, [guard = QPointer(&placement)] {
        if (guard)
            guard->noticed();
    });
}

} // namespace platform
