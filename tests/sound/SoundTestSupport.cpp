#include "sound/SoundTestSupport.h"

#include "platform/sound/Sound.h"

#include <QProcess>

#include <pthread.h>
#include <pulse/simple.h>
#include <sched.h>

#include <sys/stat.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <numbers>

namespace soundtest {

bool writeTone(const std::filesystem::path& file, const Tone& tone)
{
    SF_INFO info{};
    info.samplerate = tone.rate;
    info.channels = tone.channels;
    info.format = tone.format;
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!out)
        return false;
    const auto frames = std::size_t(tone.seconds * tone.rate);
    std::vector<double> samples(frames * std::size_t(tone.channels));
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < tone.channels; ++c)
            samples[i * std::size_t(tone.channels) + std::size_t(c)] =
                tone.amplitude * std::sin(2 * std::numbers::pi * tone.hz * double(i) / tone.rate);
    const bool written =
        sf_writef_double(out, samples.data(), sf_count_t(frames)) == sf_count_t(frames);
    return sf_close(out) == 0 && written;
}

void writeBytes(const std::filesystem::path& file, std::string_view bytes)
{
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

std::string waveHeader(unsigned dataBytes)
{
    std::string header;
    auto text = [&](const char* four) { header.append(four, 4); };
    auto number = [&](unsigned value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            header.push_back(char((value >> (8 * i)) & 0xff));
    };
    text("RIFF");
    number(36 + dataBytes, 4);
    text("WAVE");
    text("fmt ");
    number(16, 4);
    number(1, 2);         // PCM
    number(1, 2);         // mono
    number(44100, 4);     // frames per second
    number(44100 * 2, 4); // bytes per second
    number(2, 2);         // bytes per frame
    number(16, 2);        // bits per sample
    text("data");
    number(dataBytes, 4);
    return header;
}

bool makeBroken(const std::filesystem::path& file, Broken broken)
{
    switch (broken) {
    case Broken::Missing:
        return !std::filesystem::exists(file);
    case Broken::Empty:
        writeBytes(file, "");
        break;
    case Broken::NotAWave:
        writeBytes(file, "RIFF? No: words, and nothing a decoder could use.\n");
        break;
    case Broken::TruncatedHeader:
        writeBytes(file, waveHeader(88200).substr(0, 20));
        break;
    case Broken::ZeroFrames:
        writeBytes(file, waveHeader(0));
        break;
    case Broken::LyingHeader:
        writeBytes(file, waveHeader(0xFFFFFFFEu) + std::string(200, '\x10'));
        break;
    case Broken::Directory:
        return std::filesystem::create_directory(file);
    case Broken::Fifo:
        return ::mkfifo(file.c_str(), 0600) == 0;
    }
    return std::filesystem::is_regular_file(file);
}

SyncPlay playSynchronously(std::string_view name)
{
    SyncPlay play;
    play.ms =
        millisecondsOf([&] { play.reached = platform::sndPlaySoundA(name, platform::SND_SYNC); });
    return play;
}

qint64 restartSoundServer()
{
    QProcess restart;
    restart.start(qEnvironmentVariable("KORVELLO_PULSE_RESTART"));
    if (!restart.waitForFinished(20000) || restart.exitCode() != 0)
        return 0;
    return restart.readAllStandardOutput().trimmed().toLongLong();
}

bool lastedTheSound(double ms, double seconds)
{
    // Never shorter than the sound. Longer by a second at most: a call that waits out a new
    // stream's default latency lasts 2 s longer, and a loaded machine adds what it adds. How
    // much a call lasts beyond its sound is bench_sound's figure.
    constexpr double lateMs = 1000;
    return ms >= seconds * 1000 - 0.5 && ms < seconds * 1000 + lateMs;
}

double secondsOf(const platform::Pcm& pcm)
{
    return std::chrono::duration<double>(pcm.length()).count();
}

Heard analyse(const std::vector<float>& samples, int rate, float threshold)
{
    Heard heard;
    std::size_t first = samples.size(), last = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float level = std::abs(samples[i]);
        heard.peak = std::max(heard.peak, double(level));
        if (level > threshold) {
            first = std::min(first, i);
            last = i;
        }
    }
    if (first > last)
        return heard;
    // A stretch of silence inside the sound longer than any of a tone's own passes through zero:
    // what the server played while a loaded machine left the stream short. It is no part of
    // what was heard of the sound.
    const std::size_t longestPass = std::size_t(rate) / 100;
    std::size_t silentInside = 0;
    for (std::size_t i = first, lastLoud = first; i <= last; ++i) {
        if (std::abs(samples[i]) <= threshold)
            continue;
        if (i - lastLoud > longestPass)
            silentInside += i - lastLoud;
        lastLoud = i;
    }
    heard.seconds = double(last - first - silentInside) / rate;
    heard.silentInside = double(silentInside) / rate;
    // Crossings count only from one side of a small band around zero to the other: PipeWire's
    // silences are not exactly zero, and their faint noise would count as a high pitch.
    const float band = threshold / 2;
    int crossings = 0;
    int side = 0;
    for (std::size_t i = first; i <= last; ++i) {
        const int now = samples[i] > band ? 1 : samples[i] < -band ? -1 : 0;
        if (now != 0 && now != side) {
            crossings += side != 0;
            side = now;
        }
    }
    heard.hz = heard.seconds > 0 ? crossings / 2.0 / heard.seconds : 0;
    return heard;
}

MonitorRecorder::MonitorRecorder(int framesPerSecond)
    : rate(framesPerSecond), pieceFrames(std::size_t(framesPerSecond) / 100)
{
    worker = std::thread([this] { run(); });
    // The recording counts only once the server delivers; until then nothing would be heard.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!live && !stopping && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Let the monitor settle past anything that was still draining.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    keeping = true;
}

MonitorRecorder::~MonitorRecorder()
{
    stopping = true;
    if (worker.joinable())
        worker.join();
}

Heard MonitorRecorder::stop(std::chrono::milliseconds tail)
{
    std::this_thread::sleep_for(tail);
    stopping = true;
    if (worker.joinable())
        worker.join();
    return analyse(samples, rate);
}

std::optional<MonitorRecorder::Clock::time_point>
MonitorRecorder::firstHeardAfter(Clock::time_point since, float threshold) const
{
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const std::size_t piece = i / pieceFrames;
        const auto framesAfter = long(pieceFrames - 1 - i % pieceFrames);
        const auto at =
            arrivals[piece] - std::chrono::microseconds(framesAfter * 1'000'000 / rate);
        if (at >= since && std::abs(samples[i]) > threshold)
            return at;
    }
    return std::nullopt;
}

void MonitorRecorder::run()
{
    // The recorder is the test's instrument: real-time priority, where the system grants it,
    // keeps a busy machine from making it read late; libpulse's own thread, started below,
    // inherits it.
    const sched_param priority{sched_get_priority_min(SCHED_FIFO)};
    pthread_setschedparam(pthread_self(), SCHED_FIFO, &priority);
    // The null sink's own two channels, of which the left is kept: a recording downmixed to
    // mono would come out at another level on each server.
    constexpr int kChannels = 2;
    const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, std::uint32_t(rate), kChannels};
    pa_buffer_attr buffer;
    std::memset(&buffer, 0xff, sizeof buffer);
    buffer.fragsize = std::uint32_t(pieceFrames * kChannels * sizeof(float));
    int error = 0;
    pa_simple* monitor =
        pa_simple_new(nullptr, "korvello-sound-test", PA_STREAM_RECORD, "@DEFAULT_MONITOR@",
                      "monitor", &format, nullptr, &buffer, &error);
    if (!monitor) {
        stopping = true;
        return;
    }
    std::vector<float> piece(pieceFrames * kChannels);
    while (!stopping) {
        if (pa_simple_read(monitor, piece.data(), piece.size() * sizeof(float), &error) < 0)
            break;
        if (keeping) {
            arrivals.push_back(Clock::now());
            for (std::size_t i = 0; i < piece.size(); i += kChannels)
                samples.push_back(piece[i]);
        }
        live = true;
    }
    pa_simple_free(monitor);
}

} // namespace soundtest
