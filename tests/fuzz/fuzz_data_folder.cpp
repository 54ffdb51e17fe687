// libFuzzer target: any XDG_DATA_HOME and HOME, set or not, give the history's folder as an
// absolute, clean path ending in "/korvello", or none; never a crash.

#include "history/DataFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <QDir>

// The first byte says which variables are set; the rest is XDG_DATA_HOME, a zero byte, HOME.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1),
                          static_cast<qsizetype>(size - 1));
    const qsizetype split = rest.indexOf('\0');
    const QByteArray xdg = split < 0 ? rest : rest.left(split);
    const QByteArray home = split < 0 ? QByteArray() : rest.mid(split + 1);
    const auto given = [&](bool set, const QByteArray& value) {
        return set ? std::optional<QByteArray>(value) : std::nullopt;
    };
    const auto folder = historyFolder(given(data[0] & 1, xdg), given(data[0] & 2, home));
    if (!folder)
        return 0;
    if (!folder->startsWith(QLatin1Char('/')) || !folder->endsWith(QLatin1String("/korvello")) ||
        QDir::cleanPath(*folder) != *folder)
        std::abort();
    return 0;
}
