// Prints how closely sndPlaySoundA keeps a sound's length: the time a synchronous call takes
// beyond the length of the game's 60 ms click, and how long an asynchronous call takes to return.
// Run it against a sound server, e.g. tools/with-pulse build/bin/bench_sound.

#include "platform/sound/Sound.h"
#include "platform/sound/WaveLoader.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;
using Millis = std::chrono::duration<double, std::milli>;

constexpr int kPlays = 50;
// The count-up's click, found by the program's own lookup in the sound folder beside bin/.
constexpr const char* kFileName = "Chick.wav";

struct Figures {
    double min, median, p90, max;
};

Figures figuresOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    auto at = [&](double q) { return values[std::size_t(q * double(values.size() - 1) + 0.5)]; };
    return {values.front(), at(0.5), at(0.9), values.back()};
}

void printRow(const char* what, const Figures& f)
{
    std::printf("%-34s %8.3f %8.3f %8.3f %8.3f\n", what, f.min, f.median, f.p90, f.max);
}
} // namespace

int main()
{
    const auto click = platform::loadWave(std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                                          "../share/korvello/sounds" / kFileName);
    if (!click) {
        std::fprintf(stderr, "bench_sound: no %s in the program's sound folder\n", kFileName);
        return 1;
    }
    const double kLengthMs = Millis(click->length()).count();

    // The first call connects and decodes; the figures below are about the calls after it.
    const auto firstBegin = Clock::now();
    platform::sndPlaySoundA(kFileName, platform::SND_ASYNC);
    const double firstCall = Millis(Clock::now() - firstBegin).count();
    bool reached = true;
    for (int i = 0; i < 3; ++i)
        reached = platform::sndPlaySoundA(kFileName, platform::SND_SYNC) && reached;

    std::vector<double> syncOver;
    for (int i = 0; i < kPlays; ++i) {
        const auto begin = Clock::now();
        reached = platform::sndPlaySoundA(kFileName, platform::SND_SYNC) && reached;
        syncOver.push_back(Millis(Clock::now() - begin).count() - kLengthMs);
    }

    std::vector<double> asyncReturn;
    for (int i = 0; i < kPlays; ++i) {
        const auto begin = Clock::now();
        platform::sndPlaySoundA(kFileName, platform::SND_ASYNC);
        asyncReturn.push_back(Millis(Clock::now() - begin).count());
        // Half the sound, so every other call cuts one still playing.
        std::this_thread::sleep_for(std::chrono::milliseconds(i % 2 ? 30 : 90));
    }
    platform::stopSound();

    std::printf("sound: %d plays of a %.0f ms file%s\n", kPlays, kLengthMs,
                reached ? "" : " (no sound server reached: silent timing)");
    std::printf("%-34s %8s %8s %8s %8s\n", "ms", "min", "median", "p90", "max");
    printRow("synchronous: wall time - length", figuresOf(syncOver));
    printRow("asynchronous: time to return", figuresOf(asyncReturn));
    std::printf("%-34s %8.3f\n", "first call (connects): to return", firstCall);
    return 0;
}
