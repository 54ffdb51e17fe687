#pragma once
// The program-wide module: the player names and window centring, shared by the windows.

#include <QString>
#include <array>

namespace platform {
class Form;
}

// The two player names, index 0 and 1, exactly as typed; empty until the names window stores
// them. The program's one shared store.
extern std::array<QString, 2> PlayerName;

// Centres the window on the screen from its outer size; the result is neither rounded nor clamped
// (a window larger than the screen overhangs both edges equally).
void CenterForm(platform::Form& form);
