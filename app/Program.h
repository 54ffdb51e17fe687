#pragma once
// Program start and the flow between the windows.

#include "forms/MainForm.h"
#include "platform/Form.h"

class Program {
public:
    Program();
    // Opens the first window; the rest follows from the players' clicks.
    void start();

    platform::FormRef<MainForm> mainForm;
};
