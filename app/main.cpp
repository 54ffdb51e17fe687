#include "app/Program.h"
#include "platform/Application.h"

int main(int argc, char** argv)
{
    auto app = platform::startApplication(argc, argv);
    Program program;
    program.start();
    return app->exec();
}
