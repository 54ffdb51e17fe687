#pragma once
// Decodes a wave file with libsndfile (any encoding it reads) into a Pcm, never holding more
// than a sane amount: longer sounds are cut at the limit, whatever their header claims.

#include "platform/sound/Pcm.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>

namespace platform {

inline constexpr std::chrono::seconds kMaxSoundLength{30};
inline constexpr std::size_t kMaxSoundSamples = std::size_t(8) << 20; // 32 MiB of floats
inline constexpr int kMaxSoundChannels = 8;
inline constexpr int kMaxSoundRate = 384000;

// The decoded sound, at most kMaxSoundLength and kMaxSoundSamples long; nothing when the file
// is not a regular file, cannot be decoded, or holds no frames.
std::optional<Pcm> loadWave(const std::filesystem::path& file);

} // namespace platform
