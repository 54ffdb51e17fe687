// Synthesises the game's five sounds and writes them as 16-bit PCM wave files:
//   make_sounds OUTPUT_FOLDER
// Every sound is built from sine partials under smooth envelopes, so that none clicks at its
// ends, and is scaled to the same peak.

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 2 * std::numbers::pi;

// 0 → 1 over `length` seconds along half a cosine: no corner for the ear to hear as a click.
double rise(double t, double length)
{
    if (t <= 0)
        return 0;
    return t >= length ? 1 : 0.5 - 0.5 * std::cos(std::numbers::pi * t / length);
}

struct Partial {
    double ratio;     // of the note's pitch
    double amplitude; // relative
    double decay;     // seconds for the partial to fall to 1/e
};

class Sound {
public:
    explicit Sound(double seconds) : samples(std::size_t(seconds * kRate), 0.0) {}

    double seconds() const { return double(samples.size()) / kRate; }

    // Adds a note from `start` for `length` seconds; `pitch` gives its frequency at each moment
    // since the note began, so that glides and vibrato come out phase-continuous.
    void addNote(double start, double length, const std::function<double(double)>& pitch,
                 const std::vector<Partial>& partials, double attack, double release,
                 double gain = 1.0)
    {
        const std::size_t first = std::size_t(start * kRate);
        const std::size_t count = std::min(std::size_t(length * kRate), samples.size() - first);
        double phase = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const double t = double(i) / kRate;
            double value = 0;
            for (const Partial& p : partials)
                value += p.amplitude * std::exp(-t / p.decay) * std::sin(p.ratio * phase);
            samples[first + i] += gain * rise(t, attack) * rise(length - t, release) * value;
            phase += kTwoPi * pitch(t) / kRate;
        }
    }

    // Fades the first and last milliseconds, whatever the notes left there, then scales the
    // sound to `peak`.
    void finish(double peak)
    {
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double t = double(i) / kRate;
            samples[i] *= rise(t, 0.0005) * rise(seconds() - t, 0.005);
        }
        double loudest = 0;
        for (double s : samples)
            loudest = std::max(loudest, std::abs(s));
        for (double& s : samples)
            s *= loudest > 0 ? peak / loudest : 0;
    }

    bool write(const std::filesystem::path& file) const
    {
        SF_INFO info{};
        info.samplerate = kRate;
        info.channels = 1;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
        if (!out)
            return false;
        const sf_count_t frames = sf_count_t(samples.size());
        const bool written = sf_writef_double(out, samples.data(), frames) == frames;
        return sf_close(out) == 0 && written;
    }

private:
    std::vector<double> samples;
};

std::function<double(double)> steady(double hz)
{
    return [hz](double) { return hz; };
}

std::function<double(double)> withVibrato(double hz, double depth, double rate, double delay)
{
    return
        [=](double t) { return hz * (1 + depth * rise(t, delay) * std::sin(kTwoPi * rate * t)); };
}

constexpr double kPeak = 0.7;

// The roll cue: a soft upward "bloop".
Sound rollCue()
{
    Sound sound(0.2);
    auto glide = [](double t) { return 600.0 * std::pow(2.0, std::min(t / 0.04, 1.0)); };
    sound.addNote(0, 0.2, glide, {{1, 1, 0.07}, {2, 0.25, 0.04}, {3, 0.08, 0.03}}, 0.003, 0.03);
    sound.finish(kPeak);
    return sound;
}

// Two ones: a short brass rise to a held major chord.
Sound fanfare()
{
    Sound sound(1.5);
    const std::vector<Partial> brass = {{1, 1, 1.2},    {2, 0.6, 0.9},  {3, 0.4, 0.7},
                                        {4, 0.25, 0.5}, {5, 0.15, 0.4}, {6, 0.08, 0.3}};
    const double g4 = 392.0, c5 = 523.25, e5 = 659.26, g5 = 783.99, c6 = 1046.5;
    sound.addNote(0.00, 0.13, steady(g4), brass, 0.012, 0.03, 0.8);
    sound.addNote(0.12, 0.13, steady(c5), brass, 0.012, 0.03, 0.8);
    sound.addNote(0.24, 0.13, steady(e5), brass, 0.012, 0.03, 0.8);
    for (double pitch : {c5, e5, g5, c6})
        sound.addNote(0.36, 1.14, withVibrato(pitch, 0.004, 5.5, 0.25), brass, 0.02, 0.35, 0.5);
    sound.finish(kPeak);
    return sound;
}

// Another double: two bell strikes, the second a fifth higher.
Sound chime()
{
    Sound sound(1.0);
    const std::vector<Partial> bell = {
        {1, 1, 0.45}, {2, 0.45, 0.3}, {2.76, 0.3, 0.2}, {5.4, 0.15, 0.09}, {8.93, 0.06, 0.05}};
    sound.addNote(0.00, 1.0, steady(1046.5), bell, 0.002, 0.2);
    sound.addNote(0.16, 0.84, steady(1568.0), bell, 0.002, 0.2, 0.8);
    sound.finish(kPeak);
    return sound;
}

// No prize: a tone that slides down two octaves and fades.
Sound fallingTone()
{
    Sound sound(1.0);
    auto slide = [](double t) {
        return 520.0 * std::pow(0.25, std::min(t / 0.9, 1.0)) *
               (1 + 0.01 * std::sin(kTwoPi * 6 * t));
    };
    sound.addNote(0, 1.0, slide, {{1, 1, 2.0}, {2, 0.4, 1.0}, {3, 0.2, 0.6}, {4, 0.1, 0.4}}, 0.01,
                  0.25);
    sound.finish(kPeak);
    return sound;
}

// A count-up step: a short wooden tick; its 60 ms set the count-up's pace.
Sound click()
{
    Sound sound(0.06);
    sound.addNote(0, 0.06, steady(1800.0), {{1, 1, 0.008}, {2.1, 0.4, 0.004}, {0.5, 0.5, 0.015}},
                  0.0008, 0.02);
    sound.finish(0.6);
    return sound;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::pair<const char*, Sound> sounds[] = {{"A_icon.wav", rollCue()},
                                                    {"Tada.wav", fanfare()},
                                                    {"Canbe.wav", chime()},
                                                    {"Down.wav", fallingTone()},
                                                    {"Chick.wav", click()}};
    for (const auto& [name, sound] : sounds) {
        if (!sound.write(folder / name)) {
            std::fprintf(stderr, "make_sounds: cannot write %s\n", (folder / name).c_str());
            return 1;
        }
    }
    return 0;
}
