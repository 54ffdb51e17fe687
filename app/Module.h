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

// Centres the window on the screen (the primary monitor) from its outer size, unrounded; along an
// axis where the window is larger than the screen, its outer edge goes to the screen's left or
// top edge, so that its title bar can always be reached.
void CenterForm(platform::Form& form);
