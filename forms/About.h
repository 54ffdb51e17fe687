#pragma once
// The about box: the game's title with its version, two credit lines and OK. Not modal. OK hides
// it; its close box unloads it, so the board must reach it through a FormRef.

#include "platform/controls/Form.h"
#include "platform/layout/Layout.h"

class About : public platform::Form {
    Q_OBJECT
public:
    About();

    const platform::Controls& controls() const { return layout; }

private:
    void Command1_Click();

    platform::Controls layout;
};
