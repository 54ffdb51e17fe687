#pragma once
// How long each step of a window's placement waits at most, on a loaded machine too.

#include <chrono>

namespace platform {

struct PlacementBounds {
    // Managers answer within milliseconds; one that does not delays a first show by this.
    std::chrono::milliseconds frameAnswer{1000};
    // A window shown by an estimate watches this long for the frame drawn: managers draw it
    // within milliseconds, on a loaded machine seconds later.
    std::chrono::milliseconds frameDrawn{10000};
    // A manager that goes, or one that takes over, may move the window this long after.
    std::chrono::milliseconds handover{3000};
    // A window mapped anew waits this long for the manager to let go of it.
    std::chrono::milliseconds letGo{250};
    // A place is restated at most this often.
    std::chrono::milliseconds restateEvery{50};
};

} // namespace platform
