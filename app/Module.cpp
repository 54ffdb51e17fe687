#include "app/Module.h"

#include "platform/controls/Form.h"

#include <algorithm>

std::array<QString, 2> PlayerName;

// Half the difference, unrounded; a window larger than the screen would overhang both edges
// and put its title bar above the screen, out of reach, so its top-left stays on the screen's.
void CenterForm(platform::Form& form)
{
    form.setLeft(std::max(0.0, (platform::ScreenWidth() - form.Width()) / 2));
    form.setTop(std::max(0.0, (platform::ScreenHeight() - form.Height()) / 2));
}
