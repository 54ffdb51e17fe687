// A helper for test_window_manager: runs the real program to the names window ("names"), by its
// Start button to the rules window ("rules"), or on by the rules window's OK to the board
// ("board"), waits until the window manager has framed it and given it the keyboard focus, and
// prints "ready WINDOW-ID". The test then closes the window the way a player does, through the
// manager, and reads how the program ended. With "watched", it prints "made WINDOW-ID" once the
// names window is made, and shows it only after a line on its input, read without handling any
// event meanwhile.

#include "app/Program.h"
#include "platform/program/Application.h"
#include "wm/XClient.h"

#include <cstdio>
#include <QTest>
#include <QTimer>
#include <string_view>

int main(int argc, char** argv)
{
    const QString window = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const bool watched = argc > 2 && argv[2] == std::string_view("watched");
    if (window != QLatin1String("names") && window != QLatin1String("rules") &&
        window != QLatin1String("board")) {
        std::fprintf(stderr, "usage: close_probe names|rules|board [watched]\n");
        return 2;
    }
    auto app = platform::startApplication(argc, argv);
    Program program;
    if (watched) {
        std::printf("made %u\n", static_cast<unsigned>(program.startUp->winId()));
        std::fflush(stdout);
        char line[16];
        if (!std::fgets(line, sizeof line, stdin))
            return 3;
    }
    program.start();
    QTimer::singleShot(0, [&] {
        // Each window is pressed on once it is on the screen, as a player would (look::openWindow
        // says why).
        const auto onScreen = [](platform::Form* form) {
            if (!QTest::qWaitForWindowExposed(form)) {
                std::printf("not exposed\n");
                std::fflush(stdout);
                std::_Exit(4);
            }
        };
        platform::Form* form = &*program.startUp;
        if (window != QLatin1String("names")) {
            onScreen(form);
            QTest::mouseClick(&program.startUp->Start(), Qt::LeftButton);
            form = &*program.orientation;
        }
        if (window == QLatin1String("board")) {
            onScreen(form);
            QTest::mouseClick(&program.orientation->OK(), Qt::LeftButton);
            form = &*program.mainForm;
        }
        const auto id = static_cast<xcb_window_t>(form->winId());
        if (!xclient::waitUntilFramedAndFocused(id)) {
            std::printf("not framed\n");
            std::fflush(stdout);
            std::_Exit(4);
        }
        std::printf("ready %u\n", id);
        std::fflush(stdout);
    });
    const int status = app->exec();
    std::printf("event loop returned\n");
    return status == 0 ? 5 : status;
}
