// libFuzzer target: any bytes in the four locale settings, as the environment may hold them, read
// as at most the listed names and the locale of messages, each a locale name without codeset or
// modifier, and one line at most for each setting; never a crash.

#include "platform/program/LocaleSettings.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The input holds the settings one after the other, each ended by a NUL; a missing one is unset.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::optional<std::string> settings[4];
    for (auto& setting : settings) {
        if (input.empty())
            break;
        const std::size_t end = input.find('\0');
        setting = std::string(input.substr(0, end));
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    }
    const platform::DesktopLanguages read =
        platform::readDesktopLanguages({settings[0], settings[1], settings[2], settings[3]});
    if (read.names.size() > platform::MaxLanguageEntries + 1 || read.complaints.size() > 4)
        __builtin_trap();
    for (const std::string& name : read.names)
        if (!platform::isLocaleName(name) || name.find_first_of(".@") != std::string::npos)
            __builtin_trap();
    for (const std::string& complaint : read.complaints)
        if (complaint.find('\n') != std::string::npos || complaint.size() > 100)
            __builtin_trap();
    return 0;
}
