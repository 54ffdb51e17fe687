// libFuzzer target: any frame extents and any frame window around a window, as another client
// may write them, make a frame within what a frame can be, or none; never a crash.

#include "platform/window/FrameReading.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {
bool possible(const platform::FrameSides& sides)
{
    for (const int side : {sides.left, sides.top, sides.right, sides.bottom})
        if (side < 0 || side > platform::MaxFrameSide)
            return false;
    return true;
}
} // namespace

// The first byte picks the reader; the rest are its 32-bit items, as the X server sends them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    std::vector<std::uint32_t> items((size - 1) / 4);
    if (!items.empty())
        std::memcpy(items.data(), data + 1, items.size() * 4);
    if (data[0] % 2 == 0) {
        if (const auto sides = platform::frameFromExtents(items.data(), items.size()))
            if (!possible(*sides) || items.size() != 4)
                __builtin_trap();
        return 0;
    }
    if (items.size() < 8)
        return 0;
    const auto box = [&items](std::size_t at) {
        // Places are 16-bit and sizes unsigned 16-bit on the X server; any 32 bits are offered.
        return platform::RootBox{std::int32_t(items[at]), std::int32_t(items[at + 1]),
                                 std::int32_t(items[at + 2]), std::int32_t(items[at + 3])};
    };
    const platform::RootBox frame = box(0), client = box(4);
    if (const auto sides = platform::frameAround(frame, client)) {
        const bool fits = client.x - sides->left == frame.x && client.y - sides->top == frame.y;
        if (!possible(*sides) || !fits)
            __builtin_trap();
    }
    return 0;
}
