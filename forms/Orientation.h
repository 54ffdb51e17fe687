#pragma once
// The rules window: seven lines of rules and the OK button that leads to the board. What OK
// leads to is the program's flow (app/Program), not this window's.

#include "platform/controls/Form.h"
#include "platform/layout/Layout.h"

class Orientation : public platform::Form {
    Q_OBJECT
public:
    // The rules before the game end the program by their close box; shown again over the board,
    // they are put away by it.
    explicit Orientation(platform::CloseBox closeBox = platform::CloseBox::EndsProgram);

    // Centres the window; touches no control.
    void Load() override;

    platform::CommandButton& OK() const;

    const platform::Controls& controls() const { return layout; }

private:
    platform::Controls layout;
};
