#include "platform/sound/Sound.h"

#include "platform/sound/DefaultTone.h"
#include "platform/sound/PulseOutput.h"
#include "platform/sound/SoundCache.h"
#include "platform/sound/SoundLookup.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <string>
#include <thread>

namespace platform {
namespace {
// Room for the game's five sounds many times over, and for one sound of the longest kind.
constexpr std::size_t kCacheBytes = std::size_t(32) << 20;

SoundSink& sink()
{
    static SoundSink s;
    return s;
}

SoundCache& cache()
{
    static SoundCache decoded(kCacheBytes);
    return decoded;
}

// Made on the first sound, so a program that plays none never connects to a server.
std::unique_ptr<PulseOutput>& outputSlot()
{
    static std::unique_ptr<PulseOutput> pulse;
    return pulse;
}

PulseOutput& output()
{
    if (!outputSlot())
        outputSlot() = std::make_unique<PulseOutput>();
    return *outputSlot();
}

std::shared_ptr<const Pcm> soundFor(std::string_view fileName)
{
    std::shared_ptr<const Pcm> sound;
    if (auto file = findSoundFile(fileName, soundSearchFolders()))
        sound = cache().get(*file);
    return sound ? sound : defaultTone();
}
} // namespace

void setSoundSink(SoundSink s)
{
    sink() = std::move(s);
}

bool sndPlaySoundA(std::string_view fileName, unsigned flags)
{
    if (sink()) {
        sink()(fileName, flags);
        return true;
    }
    const auto begin = std::chrono::steady_clock::now();
    if (!isBareFileName(fileName))
        return false;
    std::shared_ptr<const Pcm> sound = soundFor(fileName);
    const bool started = output().start(sound);
    if (flags & SND_ASYNC)
        return started;

    const auto end = begin + sound->length();
    // Played or not, the call lasts the sound's length: the game's pace rests on it, and neither
    // a server's latency nor a server that stops answering may stretch it.
    std::this_thread::sleep_until(end);
    return started && output().acknowledged();
}

void prepareSound(std::string_view fileName)
{
    if (sink() || !isBareFileName(fileName))
        return;
    output().prepare(*soundFor(fileName));
}

void prepareSoundOnceShown(std::string_view fileName)
{
    // A window is drawn within a few display frames of being shown; a player's first click on
    // the board comes seconds later, after two more windows.
    constexpr int kAfterShownMs = 100;
    QTimer::singleShot(kAfterShownMs, QCoreApplication::instance(),
                       [name = std::string(fileName)] { prepareSound(name); });
}

void stopSound()
{
    if (outputSlot())
        outputSlot()->stop();
}

} // namespace platform
