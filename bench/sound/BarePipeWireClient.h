#pragma once
// A bare client of PipeWire on its native protocol: one stream of its own on the default sink
// that plays a sound from the next graph cycle after play(), the least any program on PipeWire
// can take from a call to its sound. Without a PipeWire server, or built without PipeWire's
// library, it connects to nothing and never streams.

#include "platform/sound/Pcm.h"

#include <atomic>
#include <chrono>
#include <memory>

struct pw_thread_loop;
struct pw_stream;

namespace benchsound {

class BarePipeWireClient {
public:
    // Connects and opens the stream, which plays silence until the first play(); returns at once.
    explicit BarePipeWireClient(std::shared_ptr<const platform::Pcm> sound);
    ~BarePipeWireClient();
    BarePipeWireClient(const BarePipeWireClient&) = delete;
    BarePipeWireClient& operator=(const BarePipeWireClient&) = delete;

    // Whether this program was built with PipeWire's library.
    static bool built();
    // Whether the stream is running within `limit`: the graph asks it for samples.
    bool waitUntilStreaming(std::chrono::milliseconds limit);
    // Starts the sound from its beginning, cutting one that plays; returns at once.
    void play();

private:
    static void onProcess(void* self);
    void fill(float* out, long frames);

    std::shared_ptr<const platform::Pcm> sound;
    pw_thread_loop* loop = nullptr;
    pw_stream* stream = nullptr;
    std::atomic<bool> startRequested{false};
    std::atomic<bool> streaming{false};
    long playedFrames = -1; // the graph thread's alone; -1 while silent
};

} // namespace benchsound
