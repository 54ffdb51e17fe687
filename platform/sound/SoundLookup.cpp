#include "platform/sound/SoundLookup.h"

#include <QCoreApplication>

#include <system_error>

namespace fs = std::filesystem;

namespace platform {

bool isBareFileName(std::string_view name)
{
    // A backslash is refused too: such a name was meant as a path on another system.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

namespace {
fs::path executableFolder()
{
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (!error && exe.is_absolute())
        return exe.parent_path();
    // Without /proc, Qt knows where the program was started from.
    if (QCoreApplication::instance())
        return fs::path(QCoreApplication::applicationDirPath().toStdString());
    return {};
}
} // namespace

fs::path programSoundFolder()
{
    // The executable does not move while it runs; a rebuild may replace its file, so read once.
    static const fs::path folder = [] {
        fs::path exeFolder = executableFolder();
        // The path from the program's folder to its sounds, the same in every tree it runs from.
        return exeFolder.empty() ? fs::path() : exeFolder / KORVELLO_SOUNDS_FROM_PROGRAM;
    }();
    return folder;
}

std::vector<fs::path> soundSearchFolders()
{
    std::vector<fs::path> folders;
    std::error_code error;
    fs::path cwd = fs::current_path(error);
    if (!error)
        folders.push_back(cwd);
    if (fs::path own = programSoundFolder(); !own.empty())
        folders.push_back(own);
    return folders;
}

std::optional<fs::path> findSoundFile(std::string_view name, const std::vector<fs::path>& folders)
{
    if (!isBareFileName(name))
        return std::nullopt;
    for (const fs::path& folder : folders) {
        fs::path candidate = folder / name;
        std::error_code error;
        // Only regular files: a directory, a FIFO or a device with that name is not a sound.
        if (fs::is_regular_file(candidate, error))
            return candidate;
    }
    return std::nullopt;
}

} // namespace platform
