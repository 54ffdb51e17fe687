#include "forms/Orientation.h"

#include "app/Module.h"
#include "forms/OrientationLayout.h"
#include "platform/accessibility/Accessibility.h"

using namespace platform;

// Closing this window would leave only the hidden names window, and the board would never open:
// the close box ends the program.
Orientation::Orientation(CloseBox closeBox)
    : Form(tr("ゲームの説明"), 7680, 3795, closeBox), layout(*this, orientationControls())
{
    setFocusOrder({&OK()});
    readAsDialog(*this, labelTexts(staticMetaObject.className(),
                                   orientationControls())); // the rules are the window's text
}

void Orientation::Load()
{
    CenterForm(*this);
}

CommandButton& Orientation::OK() const
{
    return layout.get<CommandButton>("OK");
}
