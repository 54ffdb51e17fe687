#include "platform/sound/Sound.h"

#include <string>

namespace platform {
namespace {
SoundSink& sink()
{
    static SoundSink s;
    return s;
}
} // namespace

void setSoundSink(SoundSink s) { sink() = std::move(s); }

bool sndPlaySoundA(std::string_view fileName, unsigned flags)
{
    if (sink()) {
        sink()(fileName, flags);
        return true;
    }
    return false; // real playback comes with the sound player
}

void stopSound() {}

} // namespace platform
