/*
 * Turns raw extents, or two rectangles on the root, into the sides of a frame, and gives nothing
 * as soon as one side falls outside 0 to MaxFrameSide.
 */
#include "platform/window/FrameReading.h"

namespace platform {
namespace {
bool possible(long side)
{
    return side >= 0 && side <= MaxFrameSide;
}
} // namespace

std::optional<FrameSides> frameFromExtents(const std::uint32_t* items, std::size_t count)
{
    if (count != 4)
        return std::nullopt;
    // Compared while still unsigned: 0xFFFFFFFF is refused here instead of turning into -1 in the
    // cast below.
    for (std::size_t i = 0; i < count; ++i)
        if (items[i] > std::uint32_t(MaxFrameSide))
            return std::nullopt;
    return FrameSides{int(items[0]), int(items[2]), int(items[1]), int(items[3])};
}

std::optional<FrameSides> frameAround(const RootBox& frame, const RootBox& client)
{
    if (frame.width <= 0 || frame.height <= 0 || client.width <= 0 || client.height <= 0)
        return std::nullopt;
    // A frame at x 100, 210 wide, around a client at x 105, 200 wide, gives left 5 and right 310 -
    // 305 = 5; a client that sticks out gives a negative side.
    const long left = client.x - frame.x, top = client.y - frame.y;
    const long right = (frame.x + frame.width) - (client.x + client.width);
    const long bottom = (frame.y + frame.height) - (client.y + client.height);
    if (!possible(left) || !possible(top) || !possible(right) || !possible(bottom))
        return std::nullopt;
    return FrameSides{int(left), int(top), int(right), int(bottom)};
}

} // namespace platform
