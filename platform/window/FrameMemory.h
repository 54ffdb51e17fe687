#pragma once
// What each window manager drew around the windows of each kind, for placing the next window of
// that kind before its manager has framed it. Owned by nobody but the program; forget() empties it.

#include "platform/window/WindowManager.h"

#include <map>
#include <optional>
#include <QMargins>
#include <QPoint>
#include <set>
#include <utility>

namespace platform {

// A window's kind, as managers frame it: with a close box or without one.
enum class FrameKind { WithoutCloseBox, WithCloseBox };

class FrameMemory {
public:
    // The program's one memory.
    static FrameMemory& program();

    void remember(ManagerId manager, FrameKind kind, const QMargins& frame);
    // As the manager framed a window of the kind; nothing where it framed none.
    std::optional<QMargins> frameOf(ManagerId manager, FrameKind kind) const;
    // As the last window was framed, by any manager; nothing before the first.
    std::optional<QMargins> lastFrame() const { return last; }

    // The manager's answer before a first show proved wrong for a window of the kind once it was
    // framed: a manager that draws its frames in a client of its own answers with no frame at all
    // (mutter 48, whose title bar comes a moment after the window is mapped).
    void noteAnswerMissed(ManagerId manager, FrameKind kind);
    bool answerMisses(ManagerId manager, FrameKind kind) const;

    // Where the manager puts a window it maps, against where the window asked for its client
    // area: nothing for a manager that keeps the place asked (the window's static gravity); a
    // manager that states no frame may put the frame's corner there instead (i3).
    void rememberMapShift(ManagerId manager, QPoint shift);
    QPoint mapShift(ManagerId manager) const;

    void forget();

private:
    using Key = std::pair<ManagerId, FrameKind>;
    std::map<Key, QMargins> frames;
    std::optional<QMargins> last;
    std::set<Key> answersMissed;
    std::map<ManagerId, QPoint> mapShifts;
};

} // namespace platform
