// Prints how closely sndPlaySoundA keeps a sound's length: the time a synchronous call takes
// beyond the length of the game's 60 ms click, how long an asynchronous call takes to return, and
// how long a call takes to be heard on the sink's monitor, for the first call of a freshly started
// program (readied the game's way, and not readied) and for later calls. Run it against a sound
// server, e.g. tools/with-pulse --server=pipewire build/bin/bench_sound.

#include "platform/sound/Sound.h"
#include "platform/sound/WaveLoader.h"
#include "sound/SoundTestSupport.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;
using Millis = std::chrono::duration<double, std::milli>;

constexpr int kPlays = 50;
// Fresh programs for the first call: each one's call follows a pause long enough for PipeWire's
// session manager to suspend the idle sink (5 s), as when a player starts the game.
constexpr int kFreshPrograms = 5;
constexpr auto kPauseBeforeFreshProgram = std::chrono::milliseconds(5500);
// Later calls, after pauses of a roll, of a turn and of a player's thinking.
constexpr int kLaterCalls = 18;
constexpr std::chrono::milliseconds kPausesBeforeLaterCall[] = {std::chrono::milliseconds(150),
                                                                std::chrono::milliseconds(750),
                                                                std::chrono::milliseconds(2000)};
// The count-up's click, found by the program's own lookup in the sound folder beside bin/.
constexpr const char* kFileName = "Chick.wav";
constexpr const char* kFirstCallOption = "--first-call";
constexpr const char* kColdCallOption = "--cold-first-call";
// The game readies its sound server as its first window shows; the players' first roll comes
// after they have typed their names and read the rules.
constexpr auto kBeforeFirstRoll = std::chrono::seconds(3);

struct Figures {
    double min, median, p90, max;
};

Figures figuresOf(std::vector<double> values)
{
    if (values.empty())
        return {NAN, NAN, NAN, NAN};
    std::sort(values.begin(), values.end());
    auto at = [&](double q) { return values[std::size_t(q * double(values.size() - 1) + 0.5)]; };
    return {values.front(), at(0.5), at(0.9), values.back()};
}

void printRow(const char* what, const Figures& f)
{
    std::printf("%-34s %8.3f %8.3f %8.3f %8.3f\n", what, f.min, f.median, f.p90, f.max);
}

std::filesystem::path soundFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() /
           "../share/korvello/sounds";
}

long long nanosecondsOf(Clock::time_point at)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
}

// A fresh program's one call: prints when it was made (steady_clock is the system's monotonic
// clock, the same in every process) and plays the click to its end. `readied`: the sound server
// is readied first, as the game does at start-up, and the call comes a player's while later.
int firstCallOfAProgram(bool readied)
{
    if (readied) {
        platform::prepareSound(kFileName);
        std::this_thread::sleep_for(kBeforeFirstRoll);
    }
    const Clock::time_point at = Clock::now();
    platform::sndPlaySoundA(kFileName, platform::SND_SYNC);
    std::printf("%lld\n", nanosecondsOf(at));
    return 0;
}

std::optional<Clock::time_point> firstCallOfAFreshProgram(const char* self, bool readied)
{
    const std::string command =
        std::string("'") + self + "' " + (readied ? kFirstCallOption : kColdCallOption);
    FILE* child = ::popen(command.c_str(), "r");
    if (!child)
        return std::nullopt;
    long long ns = 0;
    const bool read = std::fscanf(child, "%lld", &ns) == 1;
    if (::pclose(child) != 0 || !read)
        return std::nullopt;
    return Clock::time_point(std::chrono::nanoseconds(ns));
}

// Milliseconds from each call to its sound on the monitor; a call never heard counts as missed.
std::vector<double> latencies(const soundtest::MonitorRecorder& monitor,
                              const std::vector<Clock::time_point>& calls, Clock::duration lead,
                              int& missed)
{
    std::vector<double> values;
    for (Clock::time_point call : calls) {
        const auto heard = monitor.firstHeardAfter(call);
        if (heard)
            values.push_back(Millis(*heard - call - lead).count());
        else
            ++missed;
    }
    return values;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], kFirstCallOption) == 0)
        return firstCallOfAProgram(true);
    if (argc > 1 && std::strcmp(argv[1], kColdCallOption) == 0)
        return firstCallOfAProgram(false);

    const auto click = platform::loadWave(soundFolder() / kFileName);
    if (!click) {
        std::fprintf(stderr, "bench_sound: no %s in the program's sound folder\n", kFileName);
        return 1;
    }
    const double kLengthMs = Millis(click->length()).count();
    // The click rises from silence: its first loud sample is this far into the file.
    const auto loud = std::find_if(click->samples.begin(), click->samples.end(),
                                   [](float s) { return std::abs(s) > 0.02f; });
    const auto lead = std::chrono::microseconds((loud - click->samples.begin()) / click->channels *
                                                1'000'000LL / click->rate);

    soundtest::MonitorRecorder monitor;
    std::vector<Clock::time_point> freshCalls, coldCalls;
    int failedPrograms = 0, failedColdPrograms = 0;
    for (int i = 0; i < 2 * kFreshPrograms; ++i) {
        std::this_thread::sleep_for(kPauseBeforeFreshProgram);
        const bool readied = i % 2 == 0;
        if (auto at = firstCallOfAFreshProgram(argv[0], readied))
            (readied ? freshCalls : coldCalls).push_back(*at);
        else
            ++(readied ? failedPrograms : failedColdPrograms);
    }

    // This program's first call connects and decodes; the figures below are about calls after it.
    const auto firstBegin = Clock::now();
    platform::sndPlaySoundA(kFileName, platform::SND_ASYNC);
    const double firstCall = Millis(Clock::now() - firstBegin).count();
    bool reached = true;
    for (int i = 0; i < 3; ++i)
        reached = platform::sndPlaySoundA(kFileName, platform::SND_SYNC) && reached;

    std::vector<Clock::time_point> laterCalls;
    for (int i = 0; i < kLaterCalls; ++i) {
        std::this_thread::sleep_for(kPausesBeforeLaterCall[i % std::size(kPausesBeforeLaterCall)]);
        laterCalls.push_back(Clock::now());
        reached = platform::sndPlaySoundA(kFileName, platform::SND_SYNC) && reached;
    }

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
    monitor.stop();

    int missedFirst = failedPrograms, missedCold = failedColdPrograms, missedLater = 0;
    const auto first = latencies(monitor, freshCalls, lead, missedFirst);
    const auto cold = latencies(monitor, coldCalls, lead, missedCold);
    const auto later = latencies(monitor, laterCalls, lead, missedLater);

    std::printf("sound: %d plays of a %.0f ms file%s\n", kPlays, kLengthMs,
                reached ? "" : " (no sound server reached: silent timing)");
    std::printf("%-34s %8s %8s %8s %8s\n", "ms", "min", "median", "p90", "max");
    printRow("synchronous: wall time - length", figuresOf(syncOver));
    printRow("asynchronous: time to return", figuresOf(asyncReturn));
    printRow("heard: first call of a program", figuresOf(first));
    printRow("heard: same, server not readied", figuresOf(cold));
    printRow("heard: later calls", figuresOf(later));
    std::printf("%-34s %8.3f\n", "first call (connects): to return", firstCall);
    std::printf("never heard: %d of %d first calls (%d of %d not readied), %d of %d later calls\n",
                missedFirst, kFreshPrograms, missedCold, kFreshPrograms, missedLater, kLaterCalls);
    return 0;
}
