#pragma once
// What other clients can write where the program reads it (the root window's properties, a
// manager's properties on the program's windows, the launcher's start-up id), read as their word:
// a value that is not what it can be is no value, and a fault that can be said. Plain checks.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// A property as the X server's reply gives it: its type, its format (8, 16 or 32 bits an item, 0
// where it is not set), the bytes left unread and the items read.
struct PropertyShape {
    std::uint32_t type;
    std::uint8_t format;
    std::uint32_t bytesAfter;
    std::uint32_t units;
};

// How a reply fits what was asked.
enum class PropertyFit { Fits, Absent, OtherType, OtherFormat, TooLong };
// Any type will do (the X server's AnyPropertyType).
inline constexpr std::uint32_t AnyPropertyType = 0;

// Whether a reply holds a property of `type` (or any), in `format`, of `maxUnits` items at most.
PropertyFit fitOf(const PropertyShape& reply, std::uint32_t type, std::uint8_t format,
                  std::uint32_t maxUnits);
// What an unfit property is, as a message says it ("is of another type"); empty where it fits.
const char* describe(PropertyFit fit);

// The running manager's check window as the root names it and it names itself (EWMH), with what
// is wrong where it names none; no window and no fault where the root names none at all.
struct ManagerCheck {
    std::uint32_t window = 0;
    const char* fault = nullptr;
};
ManagerCheck managerCheckFrom(PropertyFit onRootFit, const std::vector<std::uint32_t>& onRoot,
                              const std::vector<std::uint32_t>& onItself);

// A window's WM_STATE (ICCCM): withdrawn, normal or iconic; nothing for no state or another.
enum class WmState : std::uint32_t { Withdrawn = 0, Normal = 1, Iconic = 3 };
std::optional<WmState> wmStateFrom(const std::vector<std::uint32_t>& items);

// Whether a work area (_NET_WORKAREA, as the toolkit keeps it within the screen) of `width` by
// `height` leaves a window room on a screen of `screenWidth` by `screenHeight`: a desktop's panels
// take less than half of either, and what takes more is no work area of a desktop's.
bool workAreaUsable(long width, long height, long screenWidth, long screenHeight);

// The launcher's start-up id is at most this long.
inline constexpr std::size_t MaxStartupIdBytes = 512;
// What makes a start-up id unusable (too long, a control character in it), or nothing.
const char* startupIdFault(std::string_view id);

} // namespace platform
