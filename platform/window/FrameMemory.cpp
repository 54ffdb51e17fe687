/*
 * One process-wide store of what managers did, keyed by manager and, for frames and missed
 * answers, by window kind too. remember() writes the keyed frame and the last frame together, so
 * lastFrame() can answer where frameOf() has nothing.
 */
#include "platform/window/FrameMemory.h"

namespace platform {

FrameMemory& FrameMemory::program()
{
    static FrameMemory memory;
    return memory;
}

void FrameMemory::remember(ManagerId manager, FrameKind kind, const QMargins& frame)
{
    frames[{manager, kind}] = frame;
    last = frame;
}

std::optional<QMargins> FrameMemory::frameOf(ManagerId manager, FrameKind kind) const
{
    const auto found = frames.find({manager, kind});
    // A remembered frame of zero margins still comes back as a value; only a key never remembered
    // gives nothing.
    return found == frames.end() ? std::nullopt : std::optional(found->second);
}

void FrameMemory::noteAnswerMissed(ManagerId manager, FrameKind kind)
{
    answersMissed.insert({manager, kind});
}

bool FrameMemory::answerMisses(ManagerId manager, FrameKind kind) const
{
    return answersMissed.contains({manager, kind});
}

void FrameMemory::rememberMapShift(ManagerId manager, QPoint shift)
{
    mapShifts[manager] = shift;
}

QPoint FrameMemory::mapShift(ManagerId manager) const
{
    const auto found = mapShifts.find(manager);
    return found == mapShifts.end() ? QPoint() : found->second;
}

void FrameMemory::forget()
{
    frames.clear();
    last.reset();
    answersMissed.clear();
    mapShifts.clear();
}

} // namespace platform
