#pragma once
// Where a sound named by the game is found: by bare file name, in the working directory first,
// then in the program's own sound folder.

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// True for a plain file name: not empty, no path separator, not "." or "..", no NUL.
bool isBareFileName(std::string_view name);

// The sound folder installed with the program, found from the directory of the running
// executable: <exe dir>/../share/korvello/sounds by default, ../share/games/korvello/sounds in
// Debian's layout for games; the build tree has the same layout. Empty when the executable
// cannot be located.
std::filesystem::path programSoundFolder();

// The folders searched, in order: the current working directory, then programSoundFolder().
std::vector<std::filesystem::path> soundSearchFolders();

// The first regular file called `name` in `folders`; nothing for a name that is not bare.
std::optional<std::filesystem::path>
findSoundFile(std::string_view name, const std::vector<std::filesystem::path>& folders);

} // namespace platform
