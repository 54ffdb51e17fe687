#include "platform/program/Random.h"

#include <cstdint>

namespace platform {
namespace {

// xorshift32 from a fixed state; the top 24 bits make a float in [0, 1) exactly.
class Generator {
public:
    float next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state >> 8) * (1.0f / 16777216.0f);
    }

private:
    std::uint32_t state = 0x2545F491u;
};

Generator generator;
std::function<float()> scripted;

} // namespace

float Rnd()
{
    return scripted ? scripted() : generator.next();
}

void setRandomSource(std::function<float()> source)
{
    scripted = std::move(source);
}

} // namespace platform
