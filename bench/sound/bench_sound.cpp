// Prints how closely sndPlaySoundA keeps a sound's length: the time a synchronous call takes
// beyond the length of the game's 60 ms click, how long an asynchronous call takes to return, and
// how long a call takes to be heard on the sink's monitor, for the first call of a freshly started
// program (readied the game's way, and not readied) and for later calls. On PipeWire a bare
// client of its own protocol plays the same click the same ways beside the game, measured the
// same way: the floor the server's own cycle sets. Run it against a sound server, e.g.
// tools/with-pulse --server=pipewire build/bin/bench_sound.

#include "BarePipeWireClient.h"
#include "platform/sound/Sound.h"
#include "platform/sound/WaveLoader.h"
#include "sound/SoundTestSupport.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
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
constexpr const char* kBareFirstCallOption = "--bare-first-call";
constexpr const char* kBareColdCallOption = "--bare-cold-first-call";
constexpr auto kStreamingWithin = std::chrono::seconds(5);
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

std::shared_ptr<const platform::Pcm> loadClick()
{
    auto click = platform::loadWave(soundFolder() / kFileName);
    return click ? std::make_shared<const platform::Pcm>(std::move(*click)) : nullptr;
}

// The same for the bare client of PipeWire: readied, its stream runs before the call.
int firstCallOfABareProgram(bool readied)
{
    const auto click = loadClick();
    if (!click)
        return 1;
    std::optional<benchsound::BarePipeWireClient> bare;
    Clock::time_point at;
    if (readied) {
        bare.emplace(click);
        if (!bare->waitUntilStreaming(kStreamingWithin))
            return 1;
        std::this_thread::sleep_for(kBeforeFirstRoll);
        at = Clock::now();
        bare->play();
    } else {
        at = Clock::now();
        bare.emplace(click);
        bare->play();
        if (!bare->waitUntilStreaming(kStreamingWithin))
            return 1;
    }
    std::this_thread::sleep_for(click->length() + std::chrono::milliseconds(100));
    std::printf("%lld\n", nanosecondsOf(at));
    return 0;
}

std::optional<Clock::time_point> firstCallOfAFreshProgram(const char* self, const char* option)
{
    const std::string command = std::string("'") + self + "' " + option;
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
    if (argc > 1 && std::strcmp(argv[1], kBareFirstCallOption) == 0)
        return firstCallOfABareProgram(true);
    if (argc > 1 && std::strcmp(argv[1], kBareColdCallOption) == 0)
        return firstCallOfABareProgram(false);

    const auto click = loadClick();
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

    // Only a PipeWire server answers the bare client.
    const bool onPipeWire =
        benchsound::BarePipeWireClient(click).waitUntilStreaming(kStreamingWithin);

    soundtest::MonitorRecorder monitor;
    // The game's programs, readied and not, then the bare client's, round after round.
    const char* const kinds[] = {kFirstCallOption, kColdCallOption, kBareFirstCallOption,
                                 kBareColdCallOption};
    const int kindsRun = onPipeWire ? 4 : 2;
    std::vector<Clock::time_point> freshCalls[4];
    int failedPrograms[4] = {};
    for (int i = 0; i < kindsRun * kFreshPrograms; ++i) {
        std::this_thread::sleep_for(kPauseBeforeFreshProgram);
        const int kind = i % kindsRun;
        if (auto at = firstCallOfAFreshProgram(argv[0], kinds[kind]))
            freshCalls[kind].push_back(*at);
        else
            ++failedPrograms[kind];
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

    std::vector<Clock::time_point> bareLaterCalls;
    if (onPipeWire) {
        benchsound::BarePipeWireClient bare(click);
        bare.waitUntilStreaming(kStreamingWithin);
        for (int i = 0; i < kLaterCalls; ++i) {
            std::this_thread::sleep_for(
                kPausesBeforeLaterCall[i % std::size(kPausesBeforeLaterCall)]);
            bareLaterCalls.push_back(Clock::now());
            bare.play();
            std::this_thread::sleep_for(click->length());
        }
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

    int missed[4], missedLater = 0, missedBareLater = 0;
    std::vector<double> first[4];
    for (int kind = 0; kind < 4; ++kind) {
        missed[kind] = failedPrograms[kind];
        first[kind] = latencies(monitor, freshCalls[kind], lead, missed[kind]);
    }
    const auto later = latencies(monitor, laterCalls, lead, missedLater);
    const auto bareLater = latencies(monitor, bareLaterCalls, lead, missedBareLater);

    std::printf("sound: %d plays of a %.0f ms file%s\n", kPlays, kLengthMs,
                reached ? "" : " (no sound server reached: silent timing)");
    std::printf("%-34s %8s %8s %8s %8s\n", "ms", "min", "median", "p90", "max");
    printRow("synchronous: wall time - length", figuresOf(syncOver));
    printRow("asynchronous: time to return", figuresOf(asyncReturn));
    printRow("heard: first call of a program", figuresOf(first[0]));
    printRow("heard: same, server not readied", figuresOf(first[1]));
    printRow("heard: later calls", figuresOf(later));
    // The bare client's rows stand on every server, so that both servers' figures line up.
    const char* const noBareClient = benchsound::BarePipeWireClient::built()
                                         ? "(no PipeWire server)"
                                         : "(not built: no libpipewire-0.3-dev)";
    auto printBareRow = [&](const char* what, const std::vector<double>& values) {
        if (onPipeWire)
            printRow(what, figuresOf(values));
        else
            std::printf("%-34s %s\n", what, noBareClient);
    };
    printBareRow("bare PipeWire: first call", first[2]);
    printBareRow("bare PipeWire: same, not readied", first[3]);
    printBareRow("bare PipeWire: later calls", bareLater);
    std::printf("%-34s %8.3f\n", "first call (connects): to return", firstCall);
    std::printf("never heard: %d of %d first calls (%d of %d not readied), %d of %d later calls\n",
                missed[0], kFreshPrograms, missed[1], kFreshPrograms, missedLater, kLaterCalls);
    if (onPipeWire)
        std::printf("never heard, bare: %d of %d first calls (%d of %d not readied), %d of %d "
                    "later calls\n",
                    missed[2], kFreshPrograms, missed[3], kFreshPrograms, missedBareLater,
                    kLaterCalls);
    else
        std::printf("never heard, bare: %s\n", noBareClient);
    return 0;
}
