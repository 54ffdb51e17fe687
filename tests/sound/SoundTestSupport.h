#pragma once
// What the sound tests share: wave fixtures written on the spot, a stopwatch, and a recorder
// of the sound server's null-sink monitor, which hears what the game plays.

#include "platform/sound/Pcm.h"

#include <QMetaType>
#include <QtGlobal>

#include <sndfile.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace soundtest {

struct Tone {
    double seconds = 0.3;
    double hz = 440;
    double amplitude = 0.5;
    int rate = 44100;
    int channels = 1;
    int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
};

// Writes a sine tone with libsndfile; false when the encoding cannot be written.
bool writeTone(const std::filesystem::path& file, const Tone& tone = {});
void writeBytes(const std::filesystem::path& file, std::string_view bytes);
// A canonical 44-byte RIFF/WAVE header for 16-bit mono PCM at 44.1 kHz announcing `dataBytes`.
std::string waveHeader(unsigned dataBytes);

// What may stand under a sound's name instead of a sound.
enum class Broken {
    Missing,
    Empty,
    NotAWave,
    TruncatedHeader,
    ZeroFrames,
    LyingHeader, // claims 2^31 frames, holds 100
    Directory,
    Fifo,
};
// Puts `broken` at `file`; false when it could not.
bool makeBroken(const std::filesystem::path& file, Broken broken);

// One synchronous sndPlaySoundA call: what it returned and how long it took.
struct SyncPlay {
    bool reached = false;
    double ms = 0;
};
SyncPlay playSynchronously(std::string_view name);

// Starts the test's killed sound server again (tools/with-pulse's restart command); its new pid,
// or 0 when it did not come back.
qint64 restartSoundServer();

// Whether a synchronous call of `ms` lasted its sound of `seconds`: never less, and no later
// than a busy machine makes it.
bool lastedTheSound(double ms, double seconds);
double secondsOf(const platform::Pcm& pcm);

// Milliseconds that `work` takes.
template <typename Work> double millisecondsOf(Work&& work)
{
    const auto begin = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
        .count();
}

// What a recording holds: its loudest sample, how long it stays above a threshold from the
// first loud sample to the last, and the pitch there from zero crossings.
struct Heard {
    double peak = 0;
    double seconds = 0;      // from the first sound to the last, less the silences inside
    double silentInside = 0; // silences longer than 10 ms between the first sound and the last
    double hz = 0;
};
Heard analyse(const std::vector<float>& samples, int rate, float threshold = 0.02f);

// Records the left channel of the default sink's monitor, float, on a thread of its own from
// construction to stop(); at 48 kHz unless told, the null sink's own rate (tools/with-pulse), so
// that the server does not resample the recording. Every piece is stamped with the time it
// arrived: a PipeWire monitor records only while a stream plays, so a sample's place in the
// recording says little about when it was heard.
class MonitorRecorder {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kSinkRate = 48000;
    explicit MonitorRecorder(int rate = kSinkRate);
    ~MonitorRecorder();
    MonitorRecorder(const MonitorRecorder&) = delete;
    MonitorRecorder& operator=(const MonitorRecorder&) = delete;

    bool recording() const { return live; }
    // Records for `tail` longer, then stops and analyses everything recorded.
    Heard stop(std::chrono::milliseconds tail = std::chrono::milliseconds(250));
    // When the first sample above `threshold` heard after `since` reached the monitor, reckoned
    // back from its piece's arrival; none when nothing was heard.
    // Call after stop().
    std::optional<Clock::time_point> firstHeardAfter(Clock::time_point since,
                                                     float threshold = 0.02f) const;

private:
    void run();
    const int rate;
    const std::size_t pieceFrames; // 10 ms
    // The worker's alone until it has been joined.
    std::vector<float> samples;
    std::vector<Clock::time_point> arrivals; // one per piece of samples
    std::atomic<bool> live{false};
    std::atomic<bool> keeping{false};
    std::atomic<bool> stopping{false};
    std::thread worker;
};

} // namespace soundtest

Q_DECLARE_METATYPE(soundtest::Broken)
