/*
 * Judges what was read from X properties before it is used: fitOf() sorts a reply by its shape,
 * and the other functions accept contents only within fixed rules. They work on the values passed
 * in alone and ask nothing of the server.
 */
#include "platform/window/PropertyReading.h"

namespace platform {

PropertyFit fitOf(const PropertyShape& reply, std::uint32_t type, std::uint8_t format,
                  std::uint32_t maxUnits)
{
    if (reply.format == 0)
        return PropertyFit::Absent;
    // Checked before the length, because the server answers a request for the wrong type with no
    // data and all bytes left over, which would otherwise read as too long.
    if (type != AnyPropertyType && reply.type != type)
        return PropertyFit::OtherType;
    if (reply.format != format)
        return PropertyFit::OtherFormat;
    if (reply.bytesAfter != 0 || reply.units > maxUnits)
        return PropertyFit::TooLong;
    return PropertyFit::Fits;
}

const char* describe(PropertyFit fit)
{
    switch (fit) {
    case PropertyFit::Fits:
        return "";
    case PropertyFit::Absent:
        return "is not set";
    case PropertyFit::OtherType:
        return "is of another type";
    case PropertyFit::OtherFormat:
        return "has items of another size";
    case PropertyFit::TooLong:
        return "is too long";
    }
    return "";
}

// A manager counts only when both readings agree: if the root names window 0x400, that window's
// own property must hold 0x400 too. A refusal gives window 0 with its reason.
ManagerCheck managerCheckFrom(PropertyFit onRootFit, const std::vector<std::uint32_t>& onRoot,
                              const std::vector<std::uint32_t>& onItself)
{
    if (onRootFit == PropertyFit::Absent)
        return {};
    if (onRootFit != PropertyFit::Fits || onRoot.size() != 1 || onRoot[0] == 0)
        return {0, "the root window's _NET_SUPPORTING_WM_CHECK is not one window"};
    // One that went may have left its check window named on the root, gone or another's now.
    if (onItself.size() != 1 || onItself[0] != onRoot[0])
        return {0, "the root window's _NET_SUPPORTING_WM_CHECK names no manager's check window"};
    return {onRoot[0], nullptr};
}

std::optional<WmState> wmStateFrom(const std::vector<std::uint32_t>& items)
{
    if (items.empty())
        return std::nullopt;
    // Only the first item is looked at, and a number that is none of the three states gives
    // nothing.
    switch (items[0]) {
    case std::uint32_t(WmState::Withdrawn):
    case std::uint32_t(WmState::Normal):
    case std::uint32_t(WmState::Iconic):
        return WmState(items[0]);
    }
    return std::nullopt;
}

// The area must fit the screen and span at least half of it each way: on 1920 by 1080, 960 by 540
// passes and 959 by 1080 does not.
bool workAreaUsable(long width, long height, long screenWidth, long screenHeight)
{
    return width > 0 && height > 0 && width <= screenWidth && height <= screenHeight &&
           2 * width >= screenWidth && 2 * height >= screenHeight;
}

const char* startupIdFault(std::string_view id)
{
    if (id.size() > MaxStartupIdBytes)
        return "is longer than 512 bytes";
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8 text
    // would be refused as control characters.
    for (const char c : id)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return "holds a control character";
    return nullptr;
}

} // namespace platform
