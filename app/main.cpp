/*
 * Runs the game; the application object must exist before Program shows its first window.
 */
#include "app/Program.h"
#include "platform/program/Application.h"
#include "platform/program/CommandLine.h"

int main(int argc, char** argv)
{
    platform::handleCommandLine(argc, argv);
    auto app = platform::startApplication(argc, argv);
    Program program;
    program.start();
    return app->exec();
}
