#pragma once
// Decoded sounds kept between calls, so that a run of a hundred clicks decodes its file once.
// A file that changed on disk is decoded again; the cache holds at most a fixed number of bytes
// and forgets the sounds used longest ago first.

#include "platform/sound/Pcm.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>

namespace platform {

class SoundCache {
public:
    explicit SoundCache(std::size_t budgetBytes) : budget(budgetBytes) {}

    // The decoded sound of `file`; null when it cannot be decoded (see loadWave).
    std::shared_ptr<const Pcm> get(const std::filesystem::path& file);

    std::size_t bytesHeld() const { return held; }

private:
    struct Identity {
        std::uint64_t device = 0, inode = 0, size = 0;
        std::int64_t modifiedNs = 0;
        bool operator==(const Identity&) const = default;
    };
    struct Entry {
        Identity identity;
        std::shared_ptr<const Pcm> pcm;
        std::uint64_t lastUse = 0;
    };

    void makeRoomFor(std::size_t bytes);

    std::map<std::filesystem::path, Entry> entries;
    std::size_t budget;
    std::size_t held = 0;
    std::uint64_t uses = 0;
};

} // namespace platform
