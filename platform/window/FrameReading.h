#pragma once
// What the X server says of a window's frame, read as what it is, another client's word: a
// manager's frame extents, or its frame window around the window, make a frame only where they
// can be one. Plain arithmetic, in device pixels.

#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform {

struct FrameSides {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const FrameSides&) const = default;
};

// No manager draws a side of a frame this wide, at any scale.
inline constexpr int MaxFrameSide = 1024;

// _NET_FRAME_EXTENTS: left, right, top, bottom, each at most MaxFrameSide; nothing for any other
// number of items or a larger one.
std::optional<FrameSides> frameFromExtents(const std::uint32_t* items, std::size_t count);

// A rectangle on the root window, in device pixels.
struct RootBox {
    long x, y, width, height;
};
// The frame that a frame window makes around a client, both on the root: the client inside it
// with each side at most MaxFrameSide; nothing otherwise.
std::optional<FrameSides> frameAround(const RootBox& frame, const RootBox& client);

} // namespace platform
