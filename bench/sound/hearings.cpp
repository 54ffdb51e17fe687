// Plays tones of known pitch and length through sndPlaySoundA and hears each one three ways at
// once, then counts per way how many hearings came out stretched or squeezed.
//
// Run inside a private PipeWire (the native recorder needs its graph):
//     tools/with-pulse --server=pipewire build/bin/bench_hearings [PLAYS] [LOG]
// PLAYS defaults to 200; SIGINT to this program alone ends it after the current play, with the
// figures. LOG, when given, gets one line per hearing (time, tone, way, what was heard) and a
// dump of the graph's nodes (pw-dump) after every play heard off by any way, for reading the
// streams' rates then. To hear what a loaded machine does, run it on the same two cores as a
// whole suite (and, for more load, a build):
//     taskset -c 12,13 ctest --test-dir build -j 2 -E fuzz &
//     taskset -c 12,13 tools/with-pulse --server=pipewire build/bin/bench_hearings 5000 log
// The graph's cycles can be logged beside it with pw-profiler, run with this program's
// PIPEWIRE_RUNTIME_DIR (a follower whose status is not 3, finished, missed its cycle).
//
// The three ways, each started before the call and stopped after the sound:
//   pulse 44.1k  the sink's monitor through the PulseAudio protocol at 44.1 kHz, which the
//                server resamples from the graph's 48 kHz (the sound tests' former recorder);
//   pulse 48k    the same at the graph's own rate (the sound tests' recorder now);
//   native 48k   pw-record on PipeWire's own protocol, capturing the sink, at 48 kHz.
// A hearing is off when its pitch or its length is more than 2 % from the tone's: stretched
// when the pitch is off (what a resampler at a wrong rate makes), cut when the length alone is
// (pieces lost or doubled). Tones play from files at 44.1 kHz (the game's stream then is
// resampled into the graph) and at 48 kHz (it is not), so that a stretch in the playback shows
// in every way at once and one in a recorder in that way alone.

#include "platform/sound/Sound.h"
#include "sound/SoundTestSupport.h"

#include <sndfile.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr double kOffBy = 0.02;
constexpr auto kTail = 250ms;
constexpr auto kReadyLimit = 3s;

std::atomic<bool> interrupted{false};
void interrupt(int) { interrupted = true; }

struct ToneFile {
    soundtest::Tone tone;
    std::string name;
};

std::vector<ToneFile> toneFiles()
{
    auto make = [](double seconds, double hz, int rate) {
        soundtest::Tone tone;
        tone.seconds = seconds;
        tone.hz = hz;
        tone.rate = rate;
        const std::string name = std::to_string(int(seconds * 1000)) + "ms-" +
                                 std::to_string(int(hz)) + "Hz-" + std::to_string(rate) + ".wav";
        return ToneFile{tone, name};
    };
    // The rows the suite heard wrong: 0.3 s at 440 Hz, 2 s, 1 s at 1000 Hz.
    return {make(0.3, 440, 44100), make(1.0, 1000, 44100), make(2.0, 330, 44100),
            make(0.3, 440, 48000), make(1.0, 1000, 48000), make(2.0, 330, 48000)};
}

// Something that records the sink's monitor from start() to stop().
class Recording {
public:
    virtual ~Recording() = default;
    // Starts recording; false when the recorder never delivered.
    virtual bool start() = 0;
    virtual soundtest::Heard stop() = 0;
};

// The sink's monitor through the PulseAudio protocol, as the sound tests' recorder reads it, at
// a rate of its own.
class PulseRecording : public Recording {
public:
    explicit PulseRecording(int rate) : rate(rate) {}

    bool start() override
    {
        monitor.emplace(rate);
        return monitor->recording();
    }
    soundtest::Heard stop() override { return monitor->stop(0ms); }

private:
    const int rate;
    std::optional<soundtest::MonitorRecorder> monitor;
};

// pw-record on PipeWire's native protocol, capturing the default sink into a wave file, which
// it completes when interrupted.
class NativeRecording : public Recording {
public:
    explicit NativeRecording(fs::path file) : file(std::move(file)) {}
    ~NativeRecording() override { end(); }

    bool start() override
    {
        fs::remove(file);
        std::vector<std::string> words = {"pw-record",   "--target",  "korvello_null",
                                          "-P",          "{ stream.capture.sink = true }",
                                          "--rate",      "48000",     "--channels",
                                          "2",           "--format",  "f32",
                                          "--latency",   "10ms",      file.string()};
        std::vector<char*> argv;
        for (auto& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&pid, "pw-record", nullptr, nullptr, argv.data(), environ) != 0) {
            pid = 0;
            return false;
        }
        // Ready once samples reach the file beyond its header.
        const auto limit = Clock::now() + kReadyLimit;
        std::error_code error;
        while (Clock::now() < limit) {
            const auto size = fs::file_size(file, error);
            if (!error && size > 4096)
                return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }

    soundtest::Heard stop() override
    {
        end();
        std::vector<float> left;
        SF_INFO info{};
        SNDFILE* in = sf_open(file.c_str(), SFM_READ, &info);
        if (!in)
            return {};
        std::vector<float> frame(std::size_t(std::max(info.channels, 1)));
        while (sf_readf_float(in, frame.data(), 1) == 1)
            left.push_back(frame[0]);
        sf_close(in);
        return soundtest::analyse(left, info.samplerate);
    }

private:
    void end()
    {
        if (pid <= 0)
            return;
        kill(pid, SIGINT);
        int status = 0;
        const auto limit = Clock::now() + 5s;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (Clock::now() > limit) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(5ms);
        }
        pid = 0;
    }

    fs::path file;
    pid_t pid = 0;
};

struct Tally {
    int hearings = 0, missed = 0, notStarted = 0;
    int high = 0, low = 0, longer = 0, shorter = 0, off = 0, offBeyondTheTests = 0;
    // Stretched: the pitch is off, as when the sound was resampled at a wrong rate. Cut: the
    // length alone is off, as when pieces of the recording were lost or doubled.
    int stretched = 0, cut = 0;
    double worstPitch = 0, worstLength = 0; // signed ratios less one, largest in size
};

double ratioOff(double heard, double played) { return heard / played - 1; }

void keepWorst(double& worst, double now)
{
    if (std::abs(now) > std::abs(worst))
        worst = now;
}

// Counts one hearing; whether it was off.
bool count(Tally& tally, const soundtest::Heard& heard, const soundtest::Tone& tone)
{
    ++tally.hearings;
    if (heard.seconds <= 0) {
        ++tally.missed;
        ++tally.off;
        return true;
    }
    const double pitch = ratioOff(heard.hz, tone.hz);
    const double length = ratioOff(heard.seconds, tone.seconds);
    keepWorst(tally.worstPitch, pitch);
    keepWorst(tally.worstLength, length);
    tally.high += pitch > kOffBy;
    tally.low += pitch < -kOffBy;
    tally.longer += length > kOffBy;
    tally.shorter += length < -kOffBy;
    const bool off = std::abs(pitch) > kOffBy || std::abs(length) > kOffBy;
    tally.off += off;
    tally.stretched += std::abs(pitch) > kOffBy;
    tally.cut += std::abs(pitch) <= kOffBy && std::abs(length) > kOffBy;
    // What test_sound_playback lets pass: 5 % of pitch, 50 ms of length.
    tally.offBeyondTheTests +=
        std::abs(pitch) > 0.05 || std::abs(heard.seconds - tone.seconds) >= 0.05;
    return off;
}

void printTally(const char* way, const char* files, const Tally& t)
{
    std::printf("%-11s %-6s %5d %4d %4d %4d %4d %4d %4d %4d %4d %4d %4d %+8.2f%% %+8.2f%%\n", way,
                files, t.hearings, t.notStarted, t.missed, t.off, t.stretched, t.cut, t.high,
                t.low, t.longer, t.shorter, t.offBeyondTheTests, 100 * t.worstPitch,
                100 * t.worstLength);
}

std::string wallClock()
{
    char text[32];
    const std::time_t now = std::time(nullptr);
    std::strftime(text, sizeof text, "%H:%M:%S", std::gmtime(&now));
    return text;
}

// Appends pw-dump's view of the graph to the log, for reading the streams' rates.
void dumpGraph(const fs::path& log)
{
    const std::string command = "pw-dump >>'" + log.string() + "' 2>&1";
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "bench_hearings: pw-dump failed\n");
}

// tools/with-pulse hands PipeWire's native clients its private graph.
bool findNativeServer()
{
    const char* runtime = std::getenv("PIPEWIRE_RUNTIME_DIR");
    if (!runtime || !fs::exists(fs::path(runtime) / "pipewire-0"))
        return false;
    unsetenv("PIPEWIRE_REMOTE");
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const int plays = argc > 1 ? std::atoi(argv[1]) : 200;
    const fs::path logFile = argc > 2 ? fs::path(argv[2]) : fs::path();
    if (!findNativeServer()) {
        std::fprintf(stderr, "bench_hearings: no private PipeWire; run it under "
                             "tools/with-pulse --server=pipewire\n");
        return 2;
    }
    const fs::path folder = fs::temp_directory_path() / ("korvello-hearings-" +
                                                          std::to_string(getpid()));
    fs::create_directories(folder);
    const auto tones = toneFiles();
    for (const auto& t : tones)
        if (!soundtest::writeTone(folder / t.name, t.tone)) {
            std::fprintf(stderr, "bench_hearings: cannot write %s\n", t.name.c_str());
            return 1;
        }
    // The game plays sounds by bare name, found first in the working directory.
    const fs::path logPath = logFile.empty() ? logFile : fs::absolute(logFile);
    fs::current_path(folder);
    FILE* log = logPath.empty() ? nullptr : std::fopen(logPath.c_str(), "w");

    constexpr std::array<const char*, 3> kWays = {"pulse 44.1k", "pulse 48k", "native 48k"};
    // [way][tone file's rate is 48 kHz]
    Tally tallies[3][2];
    const auto begin = Clock::now();
    std::signal(SIGINT, interrupt);
    int play = 0;
    for (; play < plays && !interrupted; ++play) {
        const ToneFile& t = tones[std::size_t(play) % tones.size()];
        PulseRecording resampled(44100), native(48000);
        NativeRecording pwRecord(folder / "native.wav");
        std::array<Recording*, 3> recordings = {&resampled, &native, &pwRecord};
        std::array<bool, 3> started{};
        for (std::size_t w = 0; w < recordings.size(); ++w)
            started[w] = recordings[w]->start();
        std::this_thread::sleep_for(50ms); // past anything still draining
        const bool reached =
            platform::sndPlaySoundA(t.name, platform::SND_SYNC);
        std::this_thread::sleep_for(kTail);
        bool anyOff = false;
        const int row = t.tone.rate == 48000;
        for (std::size_t w = 0; w < recordings.size(); ++w) {
            const soundtest::Heard heard = recordings[w]->stop();
            Tally& tally = tallies[w][row];
            if (!started[w]) {
                ++tally.hearings;
                ++tally.notStarted;
                continue;
            }
            const bool off = count(tally, heard, t.tone);
            anyOff |= off;
            if (log)
                std::fprintf(log, "%s play %d %s %s: %.4f s %.2f Hz (silent inside %.3f s)%s%s\n",
                             wallClock().c_str(), play, t.name.c_str(), kWays[w], heard.seconds,
                             heard.hz, heard.silentInside, off ? " OFF" : "",
                             reached ? "" : " (call failed)");
            if (off)
                std::printf("%s play %d %s %s: %.4f s %.2f Hz\n", wallClock().c_str(), play,
                            t.name.c_str(), kWays[w], heard.seconds, heard.hz);
        }
        if (log) {
            if (anyOff)
                dumpGraph(logPath);
            std::fflush(log);
        }
        std::fflush(stdout);
    }
    const double minutes =
        std::chrono::duration<double>(Clock::now() - begin).count() / 60;

    std::printf("\n%d plays in %.1f min; off: pitch or length more than %.0f %% from the tone's\n",
                play, minutes, 100 * kOffBy);
    std::printf("%-11s %-6s %5s %4s %4s %4s %4s %4s %4s %4s %4s %4s %4s %9s %9s\n", "way",
                "files", "heard", "nost", "miss", "off", "strt", "cut", "high", "low", "long",
                "shrt", ">tst", "worst hz", "worst s");
    for (std::size_t w = 0; w < kWays.size(); ++w) {
        printTally(kWays[w], "44.1k", tallies[w][0]);
        printTally(kWays[w], "48k", tallies[w][1]);
    }
    std::printf("nost: recorder never delivered; miss: nothing heard; strt: stretched, the pitch "
                "off; cut: the length alone off; >tst: beyond what test_sound_playback passes "
                "(5 %% pitch, 50 ms)\n");
    if (log)
        std::fclose(log);
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(folder);
    return 0;
}
