// The bare client where PipeWire's library was not there to build it: it never streams.
#include "BarePipeWireClient.h"

namespace benchsound {

BarePipeWireClient::BarePipeWireClient(std::shared_ptr<const platform::Pcm> played)
    : sound(std::move(played))
{
}

BarePipeWireClient::~BarePipeWireClient() = default;

bool BarePipeWireClient::built()
{
    return false;
}

bool BarePipeWireClient::waitUntilStreaming(std::chrono::milliseconds)
{
    return false;
}

void BarePipeWireClient::play() {}

void BarePipeWireClient::onProcess(void*) {}

void BarePipeWireClient::fill(float*, long) {}

} // namespace benchsound
