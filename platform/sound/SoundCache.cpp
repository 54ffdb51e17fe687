/*
 * Looks a sound up by path and reuses its samples only while the file's identity is unchanged;
 * otherwise the file is decoded again. Hits and insertions stamp the entry from a rising counter,
 * and the lowest stamp is evicted first.
 */
#include "platform/sound/SoundCache.h"

#include "platform/sound/WaveLoader.h"

#include <sys/stat.h>

#include <algorithm>

namespace platform {

std::shared_ptr<const Pcm> SoundCache::get(const std::filesystem::path& file)
{
    // Taken before decoding, so a file whose size or time changes meanwhile mismatches at the next
    // call.
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0)
        return nullptr;
    // A file replaced by another (new inode) or rewritten (new size or time) is a new sound.
    const Identity identity{
        std::uint64_t(status.st_dev), std::uint64_t(status.st_ino), std::uint64_t(status.st_size),
        std::int64_t(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};

    if (auto found = entries.find(file); found != entries.end()) {
        if (found->second.identity == identity) {
            found->second.lastUse = ++uses;
            return found->second.pcm;
        }
        held -= found->second.pcm->bytes();
        entries.erase(found);
    }

    std::optional<Pcm> decoded = loadWave(file);
    if (!decoded)
        return nullptr;
    auto pcm = std::make_shared<const Pcm>(std::move(*decoded));
    // A sound larger than the whole budget is returned uncached, since making room would empty the
    // cache in vain.
    if (pcm->bytes() <= budget) {
        makeRoomFor(pcm->bytes());
        entries[file] = Entry{identity, pcm, ++uses};
        held += pcm->bytes();
    }
    return pcm;
}

void SoundCache::makeRoomFor(std::size_t bytes)
{
    // With a budget of 10 and 5 coming, entries go until at most 5 are held.
    while (!entries.empty() && held + bytes > budget) {
        auto oldest = std::min_element(entries.begin(), entries.end(), [](auto& a, auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        held -= oldest->second.pcm->bytes();
        entries.erase(oldest);
    }
}

} // namespace platform
