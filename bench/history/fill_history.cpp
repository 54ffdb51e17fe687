// korvello_fill_history FOLDER [TURNS]: adds TURNS turns (1 000 000 unless given) to the history
// kept in FOLDER, such as $XDG_DATA_HOME/korvello, for measuring the game with a long history.

#include "FillHistory.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: korvello_fill_history FOLDER [TURNS]\n");
        return 2;
    }
    const long long turns = argc == 3 ? std::atoll(argv[2]) : 1000000;
    if (turns < 0 || !fillHistory(QString::fromLocal8Bit(argv[1]), turns)) {
        std::fprintf(stderr, "korvello_fill_history: could not fill %s\n", argv[1]);
        return 1;
    }
    return 0;
}
