/*
 * Computes a decaying 880 Hz sine with a quieter octave above it on the first call, and hands
 * every caller the same read-only buffer.
 */
#include "platform/sound/DefaultTone.h"

#include <cmath>
#include <numbers>

namespace platform {

namespace {
Pcm synthesiseBeep()
{
    constexpr int rate = 44100;
    constexpr double seconds = 0.2;
    constexpr double pitch = 880.0;
    constexpr double attack = 0.004;
    constexpr double release = 0.03;
    constexpr double decay = 0.08;
    const int frames = int(rate * seconds);

    Pcm pcm;
    pcm.rate = rate;
    pcm.channels = 1;
    pcm.samples.resize(frames);
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        const double phase = 2 * std::numbers::pi * pitch * t;
        const double voice = std::sin(phase) + 0.25 * std::sin(2 * phase);
        // Raised-cosine edges keep both ends free of clicks.
        double envelope = std::exp(-t / decay);
        if (t < attack)
            envelope *= 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
        // Over the last 30 ms: the decay alone would still leave exp(-2.5), about 8%, at the cut.
        if (const double left = seconds - t; left < release)
            envelope *= 0.5 - 0.5 * std::cos(std::numbers::pi * left / release);
        // The voice stays within 1.25 and the envelope within 1, so samples stay within 0.5.
        pcm.samples[i] = float(0.4 * envelope * voice);
    }
    return pcm;
}
} // namespace

std::shared_ptr<const Pcm> defaultTone()
{
    static const auto tone = std::make_shared<const Pcm>(synthesiseBeep());
    return tone;
}

} // namespace platform
