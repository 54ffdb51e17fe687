#include "forms/StartUp.h"

#include "app/Module.h"
#include "forms/StartUpLayout.h"

using namespace platform;

// Closing this window would leave a program with no window and no way on: the close box ends it.
StartUp::StartUp()
    : Form(tr("Welcome To Korvello"), 5235, 2580, CloseBox::EndsProgram),
      layout(*this, startUpControls())
{
    setFocusOrder({&Player(0), &Player(1), &Start()});
    // A screen reader names each box by the label above it, as a sighted player reads it.
    for (int i = 0; i < 2; ++i)
        layout.get<Label>("Label2", i).setBuddy(&Player(i));
}

void StartUp::Load() { CenterForm(*this); }

TextBox& StartUp::Player(int index) const { return layout.get<TextBox>("Player", index); }

CommandButton& StartUp::Start() const { return layout.get<CommandButton>("Start"); }
