#pragma once
// Plays decoded sounds on a PulseAudio server (PipeWire serves the same protocol), one at a time,
// over one connection and one stream kept between calls. A thread of its own runs the
// connection, so callers only hand a sound over and, if they like, wait for its end. Without a
// server every call fails at once; a new connection is tried at most once a second.

#include "platform/sound/Pcm.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>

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

    // Starts `sound` in place of any sound still playing and returns at once. False when no
    // server can take it now. The sound is shared, not copied, until it has been sent.
    bool start(std::shared_ptr<const Pcm> sound);

    // Waits until the sound started last has been played out or the server is lost, but not
    // past `end`, or past `end + lateness` once the sound has gone out to the server (a server
    // that never answers costs nothing beyond the sound's length). True when it was played out.
    bool waitUntilPlayed(std::chrono::steady_clock::time_point end,
                         std::chrono::steady_clock::duration lateness);

    // Cuts the sound that plays; returns once the server has dropped it, or after a short while.
    void stop();

private:
    enum class Outcome { Pending, Played, Failed };

    bool ensureConnection();
    void releaseDeadConnection();
    void openStream();
    void closeStream();
    void feed();
    void cancelDrain();
    void settle(Outcome outcome);
    void corkWhenIdle();
    bool streamMatches(const Pcm& sound) const;
    bool streamReady() const;

    static void onContextState(pa_context* context, void* self);
    static void onStreamState(pa_stream* stream, void* self);
    static void onWritable(pa_stream* stream, std::size_t bytes, void* self);
    static void onDrained(pa_stream* stream, int success, void* self);
    static void onIdle(pa_mainloop_api* api, pa_time_event* timer, const timeval* when, void* self);

    // Everything below is guarded by the mainloop's lock.
    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    bool corked = false;
    pa_time_event* idleTimer = nullptr; // corks the stream after a pause
    std::optional<std::chrono::steady_clock::time_point> lastConnectAttempt;

    std::shared_ptr<const Pcm> sound; // the sound started last
    std::size_t bytesSent = 0;
    pa_operation* drain = nullptr;
    Outcome outcome = Outcome::Failed;
};

} // namespace platform
