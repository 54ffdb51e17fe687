// Prints how closely sndPlaySoundA keeps a sound's length: the time a synchronous call takes
// beyond the length of a 60 ms file, and how long an asynchronous call takes to return.
// Run it against a sound server, e.g. tools/with-pulse build/bin/bench_sound.

#include "platform/sound/Sound.h"

#include <sndfile.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;
using Millis = std::chrono::duration<double, std::milli>;

constexpr int kRate = 44100;
constexpr double kLengthMs = 60.0;
constexpr int kPlays = 50;
constexpr const char* kFileName = "bench-60ms.wav";

bool writeTone(const std::filesystem::path& file)
{
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!out)
        return false;
    std::vector<float> samples(std::size_t(kRate * kLengthMs / 1000));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = float(0.3 * std::sin(2 * std::numbers::pi * 660.0 * double(i) / kRate));
    sf_writef_float(out, samples.data(), sf_count_t(samples.size()));
    sf_close(out);
    return true;
}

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
    std::error_code error;
    const auto folder = std::filesystem::temp_directory_path() /
                        ("korvello-bench-sound-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder, error);
    if (error || !writeTone(folder / kFileName)) {
        std::fprintf(stderr, "bench_sound: cannot write the test sound in %s\n", folder.c_str());
        return 1;
    }
    std::filesystem::current_path(folder);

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
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(folder, error);

    std::printf("sound: %d plays of a %.0f ms file%s\n", kPlays, kLengthMs,
                reached ? "" : " (no sound server reached: silent timing)");
    std::printf("%-34s %8s %8s %8s %8s\n", "ms", "min", "median", "p90", "max");
    printRow("synchronous: wall time - length", figuresOf(syncOver));
    printRow("asynchronous: time to return", figuresOf(asyncReturn));
    std::printf("%-34s %8.3f\n", "first call (connects): to return", firstCall);
    return 0;
}
