#pragma once
// Program start and the flow between the windows, strictly forward: the names window, then the
// rules window, then the board. Owns the three windows; each is loaded when first shown.

#include "forms/MainForm.h"
#include "forms/Orientation.h"
#include "forms/StartUp.h"
#include "history/TurnHistory.h"
#include "platform/controls/Form.h"

class Program {
public:
    Program();
    // Opens the names window and nothing else; the rest follows from the players' clicks.
    void start();

    // Opened first, so that the long run is read while the players type their names.
    TurnHistory history{TurnHistory::defaultFolder()};
    platform::FormRef<StartUp> startUp;
    platform::FormRef<Orientation> orientation;
    platform::FormRef<MainForm> mainForm;

private:
    // Stores both names exactly as typed, hides the names window and shows the rules.
    void Start_Click();
    // Hides the rules and shows the board, whose load event takes the names.
    void OK_Click();
};
