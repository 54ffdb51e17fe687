#pragma once
// The program's default sound, played when a named sound is missing or cannot be decoded:
// a short soft beep synthesised in code, so it needs no file.

#include "platform/sound/Pcm.h"

#include <memory>

namespace platform {

// About 0.2 s, mono; built once and shared.
std::shared_ptr<const Pcm> defaultTone();

} // namespace platform
