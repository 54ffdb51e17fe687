#include "platform/sound/PulseOutput.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <utility>

namespace platform {

namespace {
using Clock = std::chrono::steady_clock;

// A small target keeps a short sound from waiting behind a long server buffer.
constexpr pa_usec_t kTargetLatency = 20'000;
constexpr auto kReconnectInterval = std::chrono::seconds(1);
constexpr auto kStopWait = std::chrono::milliseconds(100);
// An idle stream is corked so that the server may suspend its device, but only after a pause:
// corking between the clicks of a count-up would cost each click a few milliseconds.
constexpr pa_usec_t kIdleBeforeCork = 1'000'000;
// A prepared stream stays uncorked until the players' first roll, however long they take to type
// their names and read the rules: PipeWire's server takes a cycle or more to start a stream again
// once it is uncorked, and the game's first sound would come that much later than the others.
constexpr pa_usec_t kPreparedBeforeCork = 60'000'000;
// PipeWire's PulseAudio server can leave a stream silent for good when it is uncorked within a
// moment of its cork (the pause lands in its graph after the resume); such a stream is replaced.
constexpr auto kCorkSettle = std::chrono::milliseconds(200);
// What a server holds of a sound has played well within this once the sound's length has passed.
constexpr auto kPlayedOut = std::chrono::milliseconds(100);

void reportSilence()
{
    static std::atomic_flag reported = ATOMIC_FLAG_INIT;
    if (!reported.test_and_set())
        std::fputs("korvello: no sound server; playing silently\n", stderr);
}

// Unlocks the mainloop on every way out of a scope.
class LoopLock {
public:
    explicit LoopLock(pa_threaded_mainloop* loop) : loop(loop) { pa_threaded_mainloop_lock(loop); }
    ~LoopLock() { pa_threaded_mainloop_unlock(loop); }
    LoopLock(const LoopLock&) = delete;
    LoopLock& operator=(const LoopLock&) = delete;

private:
    pa_threaded_mainloop* loop;
};

void forget(pa_operation* operation)
{
    if (operation)
        pa_operation_unref(operation);
}

// Blocks in the mainloop until `done` or `limit`; the loop's lock must be held and `context`
// must be the live connection whose timer wakes the wait.
template <typename Done>
void waitInLoop(pa_threaded_mainloop* loop, pa_context* context, Clock::time_point limit, Done done)
{
    if (done() || !context)
        return;
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(limit - Clock::now());
    if (left.count() <= 0)
        return;
    // Both clocks are CLOCK_MONOTONIC, so the limit carries over as it is.
    pa_time_event* timer = pa_context_rttime_new(
        context, pa_rtclock_now() + pa_usec_t(left.count()),
        [](pa_mainloop_api*, pa_time_event*, const timeval*, void* loop) {
            pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
        },
        loop);
    if (!timer)
        return;
    while (!done() && Clock::now() < limit)
        pa_threaded_mainloop_wait(loop);
    pa_threaded_mainloop_get_api(loop)->time_free(timer);
}
} // namespace

PulseOutput::PulseOutput()
{
    loop = pa_threaded_mainloop_new();
    // Named before it starts: the thread then names itself. Naming a running loop renames the
    // calling thread instead (libpulse names threads with prctl), and the program's main thread
    // would no longer be found as "korvello".
    if (loop)
        pa_threaded_mainloop_set_name(loop, "korvello-sound");
    if (loop && pa_threaded_mainloop_start(loop) < 0) {
        pa_threaded_mainloop_free(loop);
        loop = nullptr;
    }
}

PulseOutput::~PulseOutput()
{
    if (!loop)
        return;
    {
        LoopLock lock(loop);
        closeStream();
        if (context) {
            pa_context_set_state_callback(context, nullptr, nullptr);
            pa_context_disconnect(context);
            pa_context_unref(context);
            context = nullptr;
        }
    }
    pa_threaded_mainloop_stop(loop);
    if (idleTimer)
        pa_threaded_mainloop_get_api(loop)->time_free(idleTimer);
    pa_threaded_mainloop_free(loop);
}

bool PulseOutput::start(std::shared_ptr<const Pcm> next)
{
    if (!loop) {
        reportSilence();
        return false;
    }
    LoopLock lock(loop);
    preparedFormat.reset();
    releaseDeadConnection();
    if (!ensureConnection()) {
        reportSilence();
        return false;
    }

    if (stoppedAnswering()) {
        // Nothing more is queued for a server that does not listen, and what it holds is stale
        // by the time it answers again: it drops that as soon as it reads on.
        if (!std::exchange(staleOnServer, true))
            forget(pa_stream_flush(stream, nullptr, nullptr));
        return false;
    }
    staleOnServer = false;
    const bool cutting = stillPlaying();
    // All a server holds after a pause is silence, which PipeWire's server plays before what
    // comes next: a sound after a pause would start a few milliseconds late.
    const bool afterPause = !cutting && Clock::now() - soundEnd > kPlayedOut;
    forget(trigger);
    trigger = nullptr;
    sound = std::move(next);
    soundEnd = Clock::now() + sound->length();
    bytesSent = 0;
    failed = false;

    if (pa_context_get_state(context) != PA_CONTEXT_READY)
        return true; // the context's callback opens the stream once connected
    const bool justCorked = corkedSince && Clock::now() - *corkedSince < kCorkSettle;
    if (stream && (!streamMatches(*sound) || justCorked))
        closeStream();
    if (!stream) {
        openStream(sound->rate, sound->channels);
        return !failed;
    }
    if (!streamReady())
        return true; // the stream's callback feeds it once ready
    if (cutting || afterPause)
        forget(pa_stream_flush(stream, nullptr, nullptr));
    if (corkedSince) {
        forget(pa_stream_cork(stream, 0, nullptr, nullptr));
        corkedSince.reset();
    }
    feed();
    return true;
}

void PulseOutput::prepare(const Pcm& like)
{
    if (!loop)
        return;
    LoopLock lock(loop);
    if (sound || stream)
        return; // a sound came first, or the stream is there already
    preparedFormat = std::make_pair(like.rate, like.channels);
    releaseDeadConnection();
    if (!ensureConnection())
        return;
    if (pa_context_get_state(context) == PA_CONTEXT_READY)
        openStream(like.rate, like.channels);
    // otherwise the context's callback opens it once connected
}

bool PulseOutput::acknowledged()
{
    if (!loop)
        return false;
    LoopLock lock(loop);
    return trigger && pa_operation_get_state(trigger) == PA_OPERATION_DONE && !failed;
}

void PulseOutput::stop()
{
    if (!loop)
        return;
    LoopLock lock(loop);
    if (stillPlaying() && streamReady()) {
        auto signal = [](pa_stream*, int, void* loop) {
            pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
        };
        if (pa_operation* flush = pa_stream_flush(stream, signal, loop)) {
            waitInLoop(loop, context, Clock::now() + kStopWait,
                       [&] { return pa_operation_get_state(flush) != PA_OPERATION_RUNNING; });
            if (pa_operation_get_state(flush) == PA_OPERATION_RUNNING)
                pa_operation_cancel(flush); // its callback must not run after we stop waiting
            pa_operation_unref(flush);
        }
        cork();
    }
    sound.reset();
    failed = true;
}

bool PulseOutput::ensureConnection()
{
    if (context)
        return true;
    const auto now = Clock::now();
    if (lastConnectAttempt && now - *lastConnectAttempt < kReconnectInterval)
        return false;
    lastConnectAttempt = now;

    // Mixers find the program's desktop entry and icon by the desktop id.
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Korvello");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, KORVELLO_APP_ID);
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, KORVELLO_APP_ID);
    context =
        pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop), "Korvello", properties);
    pa_proplist_free(properties);
    if (!context) {
        reportSilenceUnlessPreparing();
        return false;
    }
    pa_context_set_state_callback(context, &PulseOutput::onContextState, this);
    // A game does not start a sound server of its own.
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        pa_context_set_state_callback(context, nullptr, nullptr);
        pa_context_unref(context);
        context = nullptr;
        reportSilenceUnlessPreparing();
        return false;
    }
    return true;
}

void PulseOutput::reportSilenceUnlessPreparing()
{
    if (!preparedFormat)
        reportSilence();
}

// Failed objects are let go here, on the caller's side, never inside their own callbacks.
void PulseOutput::releaseDeadConnection()
{
    if (stream && !PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
        closeStream();
    if (context && !PA_CONTEXT_IS_GOOD(pa_context_get_state(context))) {
        closeStream();
        pa_context_set_state_callback(context, nullptr, nullptr);
        pa_context_unref(context);
        context = nullptr;
    }
}

void PulseOutput::openStream(int rate, int channels)
{
    const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, std::uint32_t(rate), std::uint8_t(channels)};
    pa_channel_map map;
    pa_channel_map_init_extend(&map, format.channels, PA_CHANNEL_MAP_DEFAULT);
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    stream = pa_stream_new_with_proplist(context, "Korvello sounds", &format, &map, properties);
    pa_proplist_free(properties);
    if (!stream) {
        failed = true;
        return;
    }
    pa_stream_set_state_callback(stream, &PulseOutput::onStreamState, this);
    pa_stream_set_write_callback(stream, &PulseOutput::onWritable, this);

    pa_buffer_attr buffer;
    buffer.maxlength = std::uint32_t(-1);
    buffer.tlength = std::uint32_t(pa_usec_to_bytes(kTargetLatency, &format));
    buffer.prebuf = std::uint32_t(-1);
    buffer.minreq = std::uint32_t(-1);
    buffer.fragsize = std::uint32_t(-1);
    if (pa_stream_connect_playback(stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr,
                                   nullptr) < 0) {
        closeStream();
        failed = true;
    }
}

void PulseOutput::closeStream()
{
    if (!stream)
        return;
    forget(trigger);
    trigger = nullptr;
    staleOnServer = false;
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    pa_stream_set_write_callback(stream, nullptr, nullptr);
    if (PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
        pa_stream_disconnect(stream);
    pa_stream_unref(stream);
    stream = nullptr;
    corkedSince.reset();
}

bool PulseOutput::streamMatches(const Pcm& next) const
{
    const pa_sample_spec* format = pa_stream_get_sample_spec(stream);
    return format && format->rate == std::uint32_t(next.rate) && format->channels == next.channels;
}

bool PulseOutput::streamReady() const
{
    return stream && pa_stream_get_state(stream) == PA_STREAM_READY;
}

// What the server is thought to hold of the sound, from what was sent and how long it has played.
std::size_t PulseOutput::heldOnServer() const
{
    const auto played = std::chrono::duration_cast<std::chrono::microseconds>(
        Clock::now() - (soundEnd - sound->length()));
    const auto bytesPerSecond =
        std::size_t(sound->rate) * std::size_t(sound->channels) * sizeof(float);
    const auto bytesPlayed =
        std::size_t(std::max<long long>(played.count(), 0)) * bytesPerSecond / 1'000'000;
    return bytesSent - std::min(bytesSent, bytesPlayed);
}

// Sends as much of the sound as the server takes, and more: up to half its buffer ahead of what
// has played. The server asks for no more than its small target latency holds, and a busy
// machine that answers such a request late leaves the stream short, a gap in the sound and the
// sound cut where it went on. A short sound goes out in one write. A sound sent ahead costs no
// latency: a new one flushes it.
void PulseOutput::feed()
{
    if (!sound || failed || !streamReady())
        return;
    const std::size_t total = sound->bytes();
    if (bytesSent == total)
        return;
    std::size_t room = pa_stream_writable_size(stream);
    if (room == std::size_t(-1))
        return;
    const std::size_t ahead = pa_stream_get_buffer_attr(stream)->maxlength / 2;
    room = std::max(room, ahead - std::min(ahead, heldOnServer()));
    const bool first = bytesSent == 0;
    const std::size_t frame = sizeof(float) * std::size_t(sound->channels);
    const std::size_t piece = std::min(room, total - bytesSent) / frame * frame;
    if (piece == 0)
        return;
    const auto* bytes = reinterpret_cast<const char*>(sound->samples.data());
    if (pa_stream_write(stream, bytes + bytesSent, piece, nullptr, 0, PA_SEEK_RELATIVE) < 0)
        return;
    bytesSent += piece;
    // Nothing is drained: PipeWire's PulseAudio server can stop reading a stream for good after a
    // drain, and then the next sound, about a second later, is never heard. A sound has played
    // once its length has passed. What is written waits for the prebuffer to fill, so a trigger
    // starts the first piece of a short sound, and the last piece of a long one that the server
    // ran dry before. The answer to the first trigger tells that the server has the sound.
    if (first)
        trigger = pa_stream_trigger(stream, nullptr, nullptr);
    else if (bytesSent == total)
        forget(pa_stream_trigger(stream, nullptr, nullptr));
    if (bytesSent == total)
        corkWhenIdle(kIdleBeforeCork);
}

// The server has not answered for the sound before, though that sound's length has passed.
bool PulseOutput::stoppedAnswering() const
{
    return stream && trigger && pa_operation_get_state(trigger) == PA_OPERATION_RUNNING &&
           Clock::now() >= soundEnd;
}

// A sound sounds while its length lasts. Past it, the server still holds what its latency keeps
// back, and the next sound follows that; unless the server has not even acknowledged the sound,
// when whatever it holds is stale.
bool PulseOutput::stillPlaying() const
{
    if (!sound || failed || bytesSent == 0)
        return false;
    const bool answered = trigger && pa_operation_get_state(trigger) == PA_OPERATION_DONE;
    return Clock::now() < soundEnd || !answered;
}

void PulseOutput::cork()
{
    forget(pa_stream_cork(stream, 1, nullptr, nullptr));
    corkedSince = Clock::now();
}

// Once the sound has played out, and a pause of `pause` has followed it.
void PulseOutput::corkWhenIdle(std::uint64_t pause)
{
    const auto untilEnd = std::max(soundEnd - Clock::now(), Clock::duration::zero());
    const pa_usec_t when =
        pa_rtclock_now() + pause +
        pa_usec_t(std::chrono::duration_cast<std::chrono::microseconds>(untilEnd).count());
    if (idleTimer)
        pa_context_rttime_restart(context, idleTimer, when);
    else
        idleTimer = pa_context_rttime_new(context, when, &PulseOutput::onIdle, this);
}

void PulseOutput::onContextState(pa_context* context, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        if (output->stream)
            break;
        if (output->sound && !output->failed)
            output->openStream(output->sound->rate, output->sound->channels);
        else if (output->preparedFormat)
            output->openStream(output->preparedFormat->first, output->preparedFormat->second);
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        output->reportSilenceUnlessPreparing();
        output->failed = true;
        break;
    default:
        break;
    }
}

void PulseOutput::onStreamState(pa_stream* stream, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        if (output->sound)
            output->feed();
        else
            output->corkWhenIdle(kPreparedBeforeCork);
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        output->failed = true;
        break;
    default:
        break;
    }
}

void PulseOutput::onIdle(pa_mainloop_api*, pa_time_event*, const timeval*, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    if (!output->stillPlaying() && output->streamReady() && !output->corkedSince)
        output->cork();
}

void PulseOutput::onWritable(pa_stream*, std::size_t, void* self)
{
    static_cast<PulseOutput*>(self)->feed();
}

} // namespace platform
