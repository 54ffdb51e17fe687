#pragma once
// Plays decoded sounds on a PulseAudio server (PipeWire serves the same protocol through
// pipewire-pulse), one at a time, over one connection and one stream kept between calls. A thread
// of its own runs the connection, so callers only hand a sound over; how long it lasts is theirs
// to keep. Without a server every call fails at once; a new connection is tried at most once a
// second. A server that stops answering costs no time: nothing here waits for its replies.

#include "platform/sound/Pcm.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

struct pa_context;
struct pa_mainloop_api;
struct pa_time_event;
struct timeval;
struct pa_operation;
struct pa_stream;
struct pa_threaded_mainloop;

namespace platform {

class PulseOutput {
public:
    PulseOutput();
    ~PulseOutput();
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    // Starts `sound` and returns at once. A sound started before that is still within its
    // length is cut; one whose length has passed plays out what the server still holds of it
    // first, so that sounds played one after the other follow each other without a gap. False
    // when no server can take it now, also while the server has not answered for the sound
    // before. The sound is shared, not copied, until it has been sent.
    bool start(std::shared_ptr<const Pcm> sound);

    // Connects and opens a stream in the format of `sound` in the background, plays nothing and
    // returns at once, so that the first sound started later is heard as soon as any other: the
    // stream is kept running for it, a minute at most. Says nothing when no server is there: the
    // first sound started does.
    void prepare(const Pcm& sound);

    // Whether the server has acknowledged the sound started last.
    bool acknowledged();

    // Cuts the sound that plays; returns once the server has dropped it, or after a short while.
    void stop();

private:
    bool ensureConnection();
    void releaseDeadConnection();
    void openStream(int rate, int channels);
    void closeStream();
    void feed();
    std::size_t heldOnServer() const;
    bool stillPlaying() const;
    bool stoppedAnswering() const;
    void cork();
    void corkWhenIdle(std::uint64_t pause); // in microseconds
    bool streamMatches(const Pcm& sound) const;
    void reportSilenceUnlessPreparing();
    bool streamReady() const;

    static void onContextState(pa_context* context, void* self);
    static void onStreamState(pa_stream* stream, void* self);
    static void onWritable(pa_stream* stream, std::size_t bytes, void* self);
    static void onIdle(pa_mainloop_api* api, pa_time_event* timer, const timeval* when, void* self);

    // Everything below is guarded by the mainloop's lock.
    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    std::optional<std::chrono::steady_clock::time_point> corkedSince; // while corked
    pa_time_event* idleTimer = nullptr; // corks the stream after a pause
    std::optional<std::chrono::steady_clock::time_point> lastConnectAttempt;

    std::shared_ptr<const Pcm> sound;               // the sound started last
    std::chrono::steady_clock::time_point soundEnd; // when its length has passed
    std::size_t bytesSent = 0;
    pa_operation* trigger = nullptr; // done once the server has the sound's first piece
    bool staleOnServer = false;      // flushed while the server did not answer
    bool failed = true; // no sound, or the one started last cannot play
    std::optional<std::pair<int, int>> preparedFormat; // rate and channels, until a sound starts
};

} // namespace platform
