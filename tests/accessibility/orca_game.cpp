// The game as a player starts it, with the dice scripted: each argument is the face value
// (0 to 5) that one roll stops on, in the order of the rolls. Everything else is the real program
// with its real windows and sounds.

#include "app/Program.h"
#include "platform/program/Application.h"
#include "platform/program/Random.h"

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<int> faces;
    for (int i = 1; i < argc; ++i)
        faces.push_back(std::atoi(argv[i]));
    auto app = platform::startApplication(argc, argv);
    Program program;

    // A roll is told from the one before it by whose turn it is and which die rolls.
    std::pair<int, int> lastRoll{-1, -1};
    std::size_t roll = 0;
    platform::setRandomSource([&] {
        const Board& board = program.mainForm->boardState();
        const std::pair<int, int> thisRoll{board.currentPlayer(), board.diceIndex()};
        if (thisRoll != lastRoll) {
            if (lastRoll.first >= 0)
                ++roll;
            lastRoll = thisRoll;
        }
        const int face = roll < faces.size() ? faces[roll] : 0;
        return (static_cast<float>(face) + 0.5f) / 6.0f;
    });
    program.start();
    return app->exec();
}
