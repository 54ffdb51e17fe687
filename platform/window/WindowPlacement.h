#pragma once
// The window-system room, at the bottom: where a window stands and what frame its manager draws
// around it (X11 hints and frames), monitors, device pixels.
//
// A window placed by its outer frame. Its frame is known before the first show as well as the
// manager can tell it, and learnt once the manager has framed it, from the manager's notices:
// where that frame differs from the one the window was placed by, the window moves once, so that
// it stands where its placement meant it. Reading the place or the frame never waits and never
// moves the window; the only wait is for the manager's answer before a first show.
// A manager that goes leaves the window where it stood, and one that takes over is asked to
// frame it there.

#include "platform/window/WindowFrame.h"
#include "platform/window/FrameMemory.h"
#include "platform/window/ManagerHandover.h"
#include "platform/window/PlacedWindow.h"
#include "platform/window/PlacementBounds.h"

#include <chrono>
#include <optional>
#include <QObject>
#include <QPoint>
#include <QTimer>

class QWidget;

namespace platform {

class WindowPlacement : public QObject {
    Q_OBJECT
public:
    using Bounds = PlacementBounds;

    // The window and the memory outlive the placement.
    WindowPlacement(PlacedWindow& window, FrameKind kind, FrameMemory& memory, Bounds bounds);
    WindowPlacement(PlacedWindow& window, FrameKind kind);

    // Before the first show: the frame as the manager answers for the window, waited for a
    // moment at most, or as it framed an earlier window of the kind where its answer proved wrong
    // for them; where it answers nothing, as it or another manager framed the last window.
    void learnFrameBeforeShow();

    WindowFrame frame() const;
    // Where the client area stands for the program: where the program last moved it, until the
    // manager tells of another place (the player may have dragged it).
    QPoint clientPlace() const;

    // The outer frame's left or top edge, in logical pixels on the screen. A shown window moves
    // at once; a fraction is the caller's to round.
    void placeOuterLeft(int left);
    void placeOuterTop(int top);
    // The share of a later change in the frame's height that goes above the window: a half keeps
    // a centred window centred. Across, the change is always shared equally.
    void setShareAbove(double share) { shareAbove = share; }

    // Around the toolkit's show of the window.
    void beforeShow();
    void afterShow();

    // Whether the window is shown by an estimate of its frame, and watches for the frame drawn,
    // which may move it; frameLearnt() follows then.
    bool isSettling() const { return watching && movesBySettling; }

    // The toolkit heard the client area at `client` (the manager's report, or the program's own
    // move).
    void heardAt(QPoint client);
    // Something changed about the window as the manager holds it: its frame, parent, place or
    // mapping. Call from the event loop, once the toolkit has taken the news.
    void noticed();
    // A manager started, stopped or took over from another.
    void managerChanged();

signals:
    // The frame drawn is known now, where the window was shown by an estimate, and the window
    // stands where it is meant to (it may have moved for it).
    void frameLearnt();

private:
    struct AskedMove {
        QPoint to, fromAsked, fromReported;
    };

    WindowFrame estimateFor(ManagerId manager, bool mayAsk);
    std::optional<WindowFrame> frameNow(bool lastLook) const;
    void placeClient(QPoint client);
    void startWatching(bool movesBySettling);
    void look(bool lastLook);
    void moveByFrame(const QMargins& placedBy, const QMargins& drawn);
    void learnMapShift(const WindowFrame& seen);
    void trackManagedPlace();

    PlacedWindow& window;
    const FrameKind kind;
    FrameMemory& memory;
    const Bounds bounds;

    WindowFrame current;
    // The manager whose frame `current` is.
    ManagerId frameManager = 0;
    // The frame the window was shown by, while the one drawn is watched for.
    WindowFrame shownBy;
    bool watching = false;
    bool movesBySettling = true;
    QTimer watchEnd;
    bool shownBefore = false;
    // Where the client area was asked to stand as the window was mapped.
    QPoint mappedAt;
    std::optional<int> outerLeft, outerTop; // where the frame is meant to stand
    double shareAbove = 0.5;
    // A move of a shown window, until the manager reports the window there, and the places before
    // it (the one asked before, the one last reported): mutter 48 may report the window there
    // again first, as it stood before the manager took the move.
    std::optional<AskedMove> moveAsked;
    std::optional<QPoint> lastAsked;

    // Where the client area stood in the frame of the manager that framed it: a manager that goes
    // leaves the window at its frame's corner, or the next one puts it there.
    std::optional<QPoint> managedPlace;
    ManagerId managedBy = 0;
    ManagerHandover handover;
};

// Passes the window system's notices about `window`'s native window (WindowManager.h), and every
// change of manager, to its placement, until stopNotices(window) or the placement goes. Call it
// again for a native window made anew.
void heedWindowSystem(QWidget& window, WindowPlacement& placement);

} // namespace platform
