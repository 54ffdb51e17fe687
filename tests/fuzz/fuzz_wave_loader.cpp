// libFuzzer target: any bytes, offered as a sound file, are decoded or refused, never a crash,
// a hang or an unbounded allocation.

#include "platform/sound/WaveLoader.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const int fd = memfd_create("sound", MFD_CLOEXEC);
    if (fd < 0)
        return 0;
    std::size_t written = 0;
    while (written < size) {
        const ssize_t n = write(fd, data + written, size - written);
        if (n <= 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    if (const auto pcm = platform::loadWave("/proc/self/fd/" + std::to_string(fd))) {
        // Whatever was decoded is within the loader's promises.
        if (pcm->samples.size() > platform::kMaxSoundSamples || pcm->channels < 1 ||
            pcm->channels > platform::kMaxSoundChannels)
            __builtin_trap();
    }
    close(fd);
    return 0;
}
