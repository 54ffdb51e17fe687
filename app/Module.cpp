#include "app/Module.h"

#include "platform/Form.h"

std::array<QString, 2> PlayerName;

void CenterForm(platform::Form& form)
{
    form.setLeft((platform::ScreenWidth() - form.Width()) / 2);
    form.setTop((platform::ScreenHeight() - form.Height()) / 2);
}
