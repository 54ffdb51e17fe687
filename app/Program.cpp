#include "app/Program.h"

Program::Program() : mainForm([] { return new MainForm; }) {}

void Program::start() { mainForm->Show(); }
