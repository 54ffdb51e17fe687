/*
 * Checks the text of a D-Bus address and turns it into a Unix socket address. addressFault splits
 * the text at ';' into entries, entryFault splits an entry at ',' into pairs, and valueFault
 * checks the bytes of a value; the first fault found ends the walk and is what the caller gets.
 * socketOf runs this whole check before it picks out a key, then decodes the value through
 * unescapedValue. No state is kept between calls.
 */
#include "platform/accessibility/BusAddressSyntax.h"

#include <cstring>

namespace platform::atspi {
namespace {

bool mayStandUnescaped(char c)
{
    // Explicit ASCII ranges keep the answer the same in every locale, which isalnum would not.
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' ||
           c == '_' || c == '/' || c == '.' || c == '\\' || c == '*';
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Splits at each `separator`; `each` returns false to stop.
template <typename Each> bool eachPart(std::string_view text, char separator, Each each)
{
    for (std::size_t at = 0;;) {
        const std::size_t end = text.find(separator, at);
        // Empty parts are handed on too: "a,,b" gives "a", "" and "b", and an empty text gives one
        // empty part. What an empty part means is left to `each`.
        if (!each(text.substr(at, end == std::string_view::npos ? end : end - at)))
            return false;
        if (end == std::string_view::npos)
            return true;
        at = end + 1;
    }
}

// What is wrong with an escaped value.
std::optional<std::string> valueFault(std::string_view value)
{
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '%') {
            // For "%4" at the end of a value, i + 2 equals the size, so the test stops before
            // reading past the text.
            if (i + 2 >= value.size() || hexDigit(value[i + 1]) < 0 || hexDigit(value[i + 2]) < 0)
                return "'%' not followed by two hex digits";
            i += 2;
        } else if (!mayStandUnescaped(value[i])) {
            return "a byte that must be escaped";
        }
    }
    return std::nullopt;
}

// What is wrong with one "transport:key=value,..." entry.
std::optional<std::string> entryFault(std::string_view entry)
{
    const std::size_t colon = entry.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return "an entry without a transport";
    const std::string_view pairs = entry.substr(colon + 1);
    // A transport with no pairs, as in "unix:", is well formed.
    if (pairs.empty())
        return std::nullopt;
    std::optional<std::string> fault;
    eachPart(pairs, ',', [&fault](std::string_view pair) {
        // The first '=' ends the key, so "path=" passes with an empty value, while a second '='
        // falls into the value and is refused there unless escaped.
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos || equals == 0)
            fault = "a key without its value";
        else
            fault = valueFault(pair.substr(equals + 1));
        return !fault;
    });
    return fault;
}

} // namespace

std::optional<std::string> addressFault(std::string_view address)
{
    if (address.size() > MaxAddressBytes)
        return "longer than " + std::to_string(MaxAddressBytes) + " bytes";
    std::optional<std::string> fault;
    bool anyEntry = false;
    eachPart(address, ';', [&](std::string_view entry) {
        // Empty entries are skipped, so a trailing ';' does no harm, but ";;" alone has no entry
        // and is told as "empty".
        if (entry.empty())
            return true;
        anyEntry = true;
        fault = entryFault(entry);
        return !fault;
    });
    if (!fault && !anyEntry)
        fault = "empty";
    return fault;
}

std::optional<std::string> unescapedValue(std::string_view value)
{
    if (valueFault(value))
        return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '%') {
            // "%2F" gives 2 * 16 + 15 = 47, the byte '/'. valueFault has passed the text, so both
            // digits are there.
            bytes += char(hexDigit(value[i + 1]) * 16 + hexDigit(value[i + 2]));
            i += 2;
        } else {
            bytes += value[i];
        }
    }
    return bytes;
}

std::optional<UnixSocket> socketOf(std::string_view busAddress)
{
    if (addressFault(busAddress))
        return std::nullopt;
    const std::string_view first = busAddress.substr(0, busAddress.find(';'));
    if (first.substr(0, 5) != "unix:")
        return std::nullopt;
    std::optional<UnixSocket> found;
    eachPart(first.substr(5), ',', [&found](std::string_view pair) {
        const bool abstract = pair.substr(0, 9) == "abstract=";
        // Other keys are passed over; the first path or abstract key settles the result, even when
        // its value is refused.
        if (!abstract && pair.substr(0, 5) != "path=")
            return true;
        const std::optional<std::string> path = unescapedValue(pair.substr(pair.find('=') + 1));
        // A path is a C string: a zero byte in it would name another file.
        if (!path || (!abstract && path->find('\0') != std::string::npos))
            return false;
        UnixSocket socket;
        std::memset(&socket.address, 0, sizeof socket.address);
        socket.address.sun_family = AF_UNIX;
        const std::size_t offset = abstract ? 1 : 0; // an abstract name starts with a zero byte
        // Where sun_path holds 108 bytes, as on Linux, the longest path taken is 107, which leaves
        // a zero byte from the memset to end it.
        if (path->size() + offset >= sizeof socket.address.sun_path)
            return false;
        std::memcpy(socket.address.sun_path + offset, path->data(), path->size());
        // After the offset of sun_path, "path=/tmp/a" counts 6 bytes and its ending zero, 7 in
        // all. "abstract=ab" counts the leading zero and 2 bytes, 3 in all: an ending zero would
        // become part of an abstract name.
        socket.length =
            socklen_t(offsetof(sockaddr_un, sun_path) + offset + path->size() + (abstract ? 0 : 1));
        found = socket;
        return false;
    });
    return found;
}

} // namespace platform::atspi
