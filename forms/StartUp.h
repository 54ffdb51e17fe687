#pragma once
// The names window: two text boxes for the players' names and the button that starts the game.
// What the button leads to is the program's flow (app/Program), not this window's.

#include "platform/controls/Form.h"
#include "platform/layout/Layout.h"

class StartUp : public platform::Form {
    Q_OBJECT
public:
    StartUp();

    // Centres the window; touches no control.
    void Load() override;

    // Player(0) is the left box, "プレーヤー １"; Player(1) the right one.
    platform::TextBox& Player(int index) const;
    platform::CommandButton& Start() const;

    const platform::Controls& controls() const { return layout; }

private:
    platform::Controls layout;
};
