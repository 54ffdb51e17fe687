// libFuzzer target: any bytes, offered as the accessibility bus's address (as the root window, the
// environment or the launcher may give it), are well formed or said to be malformed, never a
// crash; a socket is found only in a well-formed address, and fits its structure.

#include "platform/accessibility/BusAddressSyntax.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace platform::atspi;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view address(reinterpret_cast<const char*>(data), size);
    const bool wellFormed = !addressFault(address);
    if (wellFormed && size > MaxAddressBytes)
        __builtin_trap();
    if (const auto socket = socketOf(address)) {
        if (!wellFormed || socket->length > sizeof(sockaddr_un) ||
            socket->address.sun_family != AF_UNIX)
            __builtin_trap();
    }
    // A value unescapes where it has no fault, and to no more bytes than it has.
    if (const auto bytes = unescapedValue(address); bytes && bytes->size() > size)
        __builtin_trap();
    return 0;
}
