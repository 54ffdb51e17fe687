#pragma once
// A decoded sound: interleaved float samples in [-1, 1] at a sample rate, ready for output.

#include <chrono>
#include <vector>

namespace platform {

struct Pcm {
    int rate = 44100;
    int channels = 1;
    std::vector<float> samples; // interleaved, channels per frame

    long frames() const { return channels > 0 ? long(samples.size()) / channels : 0; }
    std::chrono::microseconds length() const
    {
        return std::chrono::microseconds(rate > 0 ? frames() * 1'000'000LL / rate : 0);
    }
    std::size_t bytes() const { return samples.size() * sizeof(float); }
};

} // namespace platform
