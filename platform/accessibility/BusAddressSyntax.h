#pragma once
// A D-Bus address read as another program's word: whether it is well formed, the bytes its
// escaped values stand for, and the Unix socket it names. Plain text handling, no bus.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>

namespace platform::atspi {

// No bus address is this long: one longer is taken as none.
inline constexpr std::size_t MaxAddressBytes = 4096;

// What makes `address` unusable ("'%' not followed by two hex digits in ..."), or nothing where
// it is well formed: entries "transport:key=value,..." separated by ';', each value's bytes
// among [-0-9A-Za-z_/.\*] or escaped as '%' and two hex digits.
std::optional<std::string> addressFault(std::string_view address);

// The bytes an escaped value stands for; nothing where an escape is not '%' and two hex digits
// or a byte that must be escaped is not.
std::optional<std::string> unescapedValue(std::string_view value);

// A socket address as connect() takes it.
struct UnixSocket {
    sockaddr_un address;
    socklen_t length;
};

// The first Unix socket of a well-formed D-Bus address ("unix:path=..." or
// "unix:abstract=..."); nothing for any other, or for a malformed one.
std::optional<UnixSocket> socketOf(std::string_view busAddress);

} // namespace platform::atspi
