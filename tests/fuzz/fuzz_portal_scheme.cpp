// libFuzzer target: any value a desktop portal may answer for its colour scheme, of any D-Bus
// type and nesting, is one of the three schemes only where it is a uint32 of 0, 1 or 2 in at most
// two variants; never a crash.

#include "platform/controls/PortalScheme.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <QDBusVariant>
#include <QString>

namespace {

// A value built from the bytes: each leading byte of 0x80 or more wraps what follows in one more
// variant; then a byte picks the type, and the rest are its contents.
struct Built {
    QVariant value;
    int variants = 0;
    bool stateable = false; // a uint32 of 0, 1 or 2 at its core
};

Built build(const std::uint8_t* data, std::size_t size)
{
    Built built;
    std::size_t at = 0;
    while (at < size && data[at] >= 0x80 && built.variants < 8) {
        ++built.variants;
        ++at;
    }
    if (at == size)
        return built;
    const std::uint8_t type = data[at++] % 6;
    std::uint32_t number = 0;
    std::memcpy(&number, data + at, std::min<std::size_t>(4, size - at));
    switch (type) {
    case 0:
        built.value = QVariant::fromValue(number);
        built.stateable = number <= 2;
        break;
    case 1:
        built.value = QVariant::fromValue(static_cast<std::int32_t>(number));
        break;
    case 2:
        built.value = QString::fromUtf8(reinterpret_cast<const char*>(data + at),
                                        static_cast<qsizetype>(size - at));
        break;
    case 3:
        built.value = QVariant::fromValue(static_cast<double>(number));
        break;
    case 4:
        built.value = QVariant::fromValue(static_cast<std::uint64_t>(number));
        break;
    default:
        built.value = QVariant::fromValue(number % 2 == 1);
        break;
    }
    for (int i = 0; i < built.variants; ++i)
        built.value = QVariant::fromValue(QDBusVariant(built.value));
    return built;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Built built = build(data, size);
    const std::optional<platform::PortalScheme> scheme = platform::portalSchemeOf(built.value);
    if (scheme.has_value() != (built.stateable && built.variants <= 2))
        std::abort();
    return 0;
}
