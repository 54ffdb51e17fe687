/*
 * Keeps one PipeWire stream running and plays a sound into it on request, with silence in between.
 * The constructor sets up the stream under the loop's lock and then starts the loop's thread; from
 * then on the graph calls onProcess, which has fill write each buffer. Two atomics join the
 * caller's side to the graph's: startRequested carries a play in, streaming reports that a buffer
 * has gone out. A failed set-up leaves loop or stream null, and waitUntilStreaming then returns
 * false at once.
 */
#include "BarePipeWireClient.h"

#include <pipewire/pipewire.h>
#include <spa/param/audio/format-utils.h>

#include <algorithm>
#include <cstring>
#include <thread>

namespace benchsound {

namespace {
// The cycle the game's stream asks of the graph through pipewire-pulse, so that both are
// measured on a graph of the same quantum.
constexpr const char* kLatency = "256/48000";
} // namespace

BarePipeWireClient::BarePipeWireClient(std::shared_ptr<const platform::Pcm> played)
    : sound(std::move(played))
{
    pw_init(nullptr, nullptr);
    loop = pw_thread_loop_new("bare-pipewire", nullptr);
    if (!loop)
        return;
    // Static because the stream keeps a pointer to this table, not a copy, and calls through it
    // after the constructor has returned.
    static const pw_stream_events events = [] {
        pw_stream_events e{};
        e.version = PW_VERSION_STREAM_EVENTS;
        e.process = &BarePipeWireClient::onProcess;
        return e;
    }();

    pw_thread_loop_lock(loop);
    pw_properties* properties = pw_properties_new(
        PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY, "Playback", PW_KEY_MEDIA_ROLE, "Game",
        PW_KEY_NODE_LATENCY, kLatency, PW_KEY_APP_NAME, "bare PipeWire client", nullptr);
    stream = pw_stream_new_simple(pw_thread_loop_get_loop(loop), "bare click", properties, &events,
                                  this);
    if (stream) {
        std::uint8_t podBuffer[1024];
        spa_pod_builder builder = SPA_POD_BUILDER_INIT(podBuffer, sizeof podBuffer);
        spa_audio_info_raw format{};
        format.format = SPA_AUDIO_FORMAT_F32;
        format.rate = std::uint32_t(sound->rate);
        format.channels = std::uint32_t(sound->channels);
        const spa_pod* params[] = {
            spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &format)};
        const auto flags = pw_stream_flags(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS |
                                           PW_STREAM_FLAG_RT_PROCESS);
        if (pw_stream_connect(stream, PW_DIRECTION_OUTPUT, PW_ID_ANY, flags, params, 1) < 0) {
            pw_stream_destroy(stream);
            stream = nullptr;
        }
    }
    pw_thread_loop_unlock(loop);
    if (pw_thread_loop_start(loop) < 0) {
        if (stream)
            pw_stream_destroy(stream);
        stream = nullptr;
    }
}

BarePipeWireClient::~BarePipeWireClient()
{
    if (!loop)
        return;
    pw_thread_loop_lock(loop);
    if (stream)
        pw_stream_destroy(stream);
    // The lock must be released before the stop, which waits for the loop's thread to end; that
    // thread may itself need the lock.
    pw_thread_loop_unlock(loop);
    pw_thread_loop_stop(loop);
    pw_thread_loop_destroy(loop);
}

bool BarePipeWireClient::built()
{
    return true;
}

bool BarePipeWireClient::waitUntilStreaming(std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (stream && !streaming && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return streaming;
}

void BarePipeWireClient::play()
{
    startRequested = true;
}

// On the graph's thread, once a cycle.
void BarePipeWireClient::onProcess(void* self)
{
    auto* client = static_cast<BarePipeWireClient*>(self);
    pw_buffer* buffer = pw_stream_dequeue_buffer(client->stream);
    if (!buffer)
        return;
    spa_data& data = buffer->buffer->datas[0];
    if (data.data) {
        const auto stride = std::uint32_t(sizeof(float)) * std::uint32_t(client->sound->channels);
        // The buffer's capacity is the upper bound, and a nonzero request lowers it: in stereo the
        // stride is 8 bytes, so 8192 bytes hold 1024 frames, and a request for 256 writes 256.
        long frames = long(data.maxsize / stride);
        if (buffer->requested > 0)
            frames = std::min(frames, long(buffer->requested));
        client->fill(static_cast<float*>(data.data), frames);
        data.chunk->offset = 0;
        data.chunk->stride = std::int32_t(stride);
        data.chunk->size = std::uint32_t(frames) * stride;
    }
    pw_stream_queue_buffer(client->stream, buffer);
    client->streaming = true;
}

void BarePipeWireClient::fill(float* out, long frames)
{
    // The exchange takes the request and clears it in one step, so several play() calls within one
    // cycle start the sound once.
    if (startRequested.exchange(false))
        playedFrames = 0;
    const int channels = sound->channels;
    long copied = 0;
    if (playedFrames >= 0) {
        // A 2880-frame sound in cycles of 256 copies 256 eleven times, then the last 64; the other
        // 192 frames of that cycle become silence below.
        copied = std::min(frames, sound->frames() - playedFrames);
        std::memcpy(out, sound->samples.data() + playedFrames * channels,
                    std::size_t(copied * channels) * sizeof(float));
        playedFrames += copied;
        if (playedFrames == sound->frames())
            playedFrames = -1;
    }
    std::fill(out + copied * channels, out + frames * channels, 0.0f);
}

} // namespace benchsound
