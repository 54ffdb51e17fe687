// libFuzzer target: any reply the X server may give for a property another client set (its type,
// format, length and items), any work area and any start-up id, make a value within what it can
// be, or none; never a crash.

#include "platform/window/PropertyReading.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

using namespace platform;

namespace {

// The input's bytes after the reader's byte, as 32-bit items.
std::vector<std::uint32_t> itemsOf(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::uint32_t> items(size / 4);
    if (!items.empty())
        std::memcpy(items.data(), data, items.size() * 4);
    return items;
}

} // namespace

// The first byte picks the reader.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t reader = data[0] % 5;
    ++data;
    --size;
    switch (reader) {
    case 0: { // a reply's shape against what was asked
        const std::vector<std::uint32_t> items = itemsOf(data, size);
        if (items.size() < 6)
            return 0;
        const PropertyShape reply{items[0], std::uint8_t(items[1]), items[2], items[3]};
        const std::uint8_t format = std::uint8_t(items[5]);
        const std::uint32_t maxUnits = items[5] >> 8;
        if (fitOf(reply, items[4], format, maxUnits) == PropertyFit::Fits &&
            (reply.format != format || reply.units > maxUnits || reply.bytesAfter != 0 ||
             (items[4] != AnyPropertyType && reply.type != items[4])))
            __builtin_trap();
        return 0;
    }
    case 1: { // the manager's check window, on the root and on itself
        const std::vector<std::uint32_t> items = itemsOf(data, size);
        if (items.empty())
            return 0;
        const auto fit = PropertyFit(items[0] % 5);
        const std::size_t half = (items.size() - 1) / 2;
        const std::vector<std::uint32_t> onRoot(items.begin() + 1, items.begin() + 1 + half);
        const std::vector<std::uint32_t> onItself(items.begin() + 1 + half, items.end());
        const ManagerCheck check = managerCheckFrom(fit, onRoot, onItself);
        if (check.window != 0 &&
            (fit != PropertyFit::Fits || onRoot.size() != 1 || check.window != onRoot[0] ||
             onItself.size() != 1 || onItself[0] != onRoot[0] || check.fault))
            __builtin_trap();
        if (check.window == 0 && fit != PropertyFit::Absent && !check.fault)
            __builtin_trap();
        return 0;
    }
    case 2: { // WM_STATE
        if (const auto state = wmStateFrom(itemsOf(data, size)))
            if (*state != WmState::Withdrawn && *state != WmState::Normal &&
                *state != WmState::Iconic)
                __builtin_trap();
        return 0;
    }
    case 3: { // the work area against the screen, as 32-bit numbers
        const std::vector<std::uint32_t> items = itemsOf(data, size);
        if (items.size() < 4)
            return 0;
        const long width = std::int32_t(items[0]), height = std::int32_t(items[1]);
        const long screenWidth = items[2] % 65536, screenHeight = items[3] % 65536;
        if (workAreaUsable(width, height, screenWidth, screenHeight) &&
            (width <= 0 || height <= 0 || width > screenWidth || height > screenHeight))
            __builtin_trap();
        return 0;
    }
    default: { // DESKTOP_STARTUP_ID
        const std::string_view id(reinterpret_cast<const char*>(data), size);
        if (!startupIdFault(id)) {
            if (id.size() > MaxStartupIdBytes)
                __builtin_trap();
            for (const char c : id)
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
                    __builtin_trap();
        }
        return 0;
    }
    }
}
