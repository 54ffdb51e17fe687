/*
 * Each lambda builds its window on demand and, except for the board's, connects the button whose
 * click hides that window and shows the next.
 */
#include "app/Program.h"

#include "app/Module.h"
#include "platform/sound/Sound.h"

using platform::CommandButton;

Program::Program()
    : startUp([this] {
          auto* form = new StartUp;
          // The form is the context object, so the connection ends with it.
          QObject::connect(&form->Start(), &CommandButton::clicked, form,
                           [this] { Start_Click(); });
          return form;
      }),
      orientation([this] {
          auto* form = new Orientation;
          QObject::connect(&form->OK(), &CommandButton::clicked, form, [this] { OK_Click(); });
          return form;
      }),
      mainForm([this] {
          auto* form = new MainForm;
          // Declared before mainForm, history is built first and outlives the board.
          form->keepTurnsIn(history);
          return form;
      })
{
}

void Program::start()
{
    startUp->Show();
    // The first roll's cue is then heard as soon as any later sound.
    platform::prepareSoundOnceShown("A_icon.wav");
}

void Program::Start_Click()
{
    // Stored before the board loads and takes the names.
    PlayerName[0] = startUp->Player(0).Text();
    PlayerName[1] = startUp->Player(1).Text();
    startUp->Hide();
    orientation->Show();
}

void Program::OK_Click()
{
    orientation->Hide();
    mainForm->Show();
}
