#include "platform/sound/WaveLoader.h"

#include <sndfile.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

namespace platform {

namespace {
struct SndfileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndfilePtr = std::unique_ptr<SNDFILE, SndfileCloser>;

// Opened without blocking and checked on the open descriptor, so that a FIFO or a device
// swapped in under the name is never read.
SndfilePtr openRegularFile(const std::filesystem::path& file, SF_INFO& info)
{
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return nullptr;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    SNDFILE* opened = sf_open_fd(fd, SFM_READ, &info, SF_TRUE);
    if (!opened)
        ::close(fd); // sf_open_fd leaves the descriptor open when it fails
    return SndfilePtr(opened);
}
} // namespace

std::optional<Pcm> loadWave(const std::filesystem::path& file)
{
    SF_INFO info{};
    SndfilePtr sound = openRegularFile(file, info);
    if (!sound || info.channels < 1 || info.channels > kMaxSoundChannels || info.samplerate < 1 ||
        info.samplerate > kMaxSoundRate)
        return std::nullopt;

    const long long maxFrames =
        std::min<long long>(kMaxSoundLength.count() * info.samplerate,
                            static_cast<long long>(kMaxSoundSamples) / info.channels);
    // Reserve what the header announces, never more than the cap: the data actually read
    // decides the length, so a header that lies costs nothing.
    const long long expected = std::clamp<long long>(info.frames, 0, maxFrames);

    Pcm pcm;
    pcm.rate = info.samplerate;
    pcm.channels = info.channels;
    pcm.samples.reserve(static_cast<std::size_t>(expected) * info.channels);

    constexpr long long chunkFrames = 4096;
    long long framesRead = 0;
    while (framesRead < maxFrames) {
        const long long want = std::min(chunkFrames, maxFrames - framesRead);
        const std::size_t at = pcm.samples.size();
        pcm.samples.resize(at + static_cast<std::size_t>(want) * info.channels);
        const sf_count_t got = sf_readf_float(sound.get(), pcm.samples.data() + at, want);
        const long long kept = std::max<sf_count_t>(got, 0);
        pcm.samples.resize(at + static_cast<std::size_t>(kept) * info.channels);
        framesRead += kept;
        if (kept < want)
            break; // end of the data, or the rest cannot be decoded
    }
    if (framesRead == 0)
        return std::nullopt;
    pcm.samples.shrink_to_fit();
    return pcm;
}

} // namespace platform
