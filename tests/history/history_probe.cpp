// A helper for the history's scripts: the real program, its history in the data folder of the
// environment, played by scripted clicks as fast as the board takes them. Its sounds last 3 ms
// each, so a count-up takes up to a third of a second and a turn without a prize a few ms.
//
//   history_probe SEED TURNS NAME0 NAME1
//
// types the two names, plays TURNS turns (0: until it is killed) with dice drawn from SEED, then
// ends as a player does: Exit, and Yes in the confirmation. Prints "board" once the board shows,
// "settled N MS" as the N-th turn's settlement ends (MS: the time in milliseconds since 1970),
// and the history's sentence when it says one.

#include "app/Program.h"
#include "platform/program/Application.h"
#include "platform/program/Random.h"
#include "platform/sound/Sound.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <QApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <random>
#include <thread>

namespace {
void say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

platform::CommandButton& button(MainForm& board, const char* name, int index = platform::NoIndex)
{
    return board.controls().get<platform::CommandButton>(name, index);
}

// Plays turns one after another: each roll stops after its first pass, on a drawn face.
class Player {
public:
    Player(MainForm& board, std::uint32_t seed, int turns) : board(board), dice(seed), left(turns)
    {
        platform::setRandomSource([this] {
            QTimer::singleShot(0, [this] {
                QTest::mouseClick(&button(this->board, "StartStopButton", stopping),
                                  Qt::LeftButton);
            });
            return (static_cast<float>(dice() % 6) + 0.5f) / 6.0f;
        });
    }

    void playOn()
    {
        if (left == 0) {
            end();
            return;
        }
        left -= 1; // below zero: for ever
        const int p = board.boardState().currentPlayer();
        roll(p);
        roll(2 + p);
        QTimer::singleShot(0, [this] { playOn(); });
    }

private:
    void roll(int index)
    {
        stopping = index;
        QTest::mouseClick(&button(board, "StartStopButton", index), Qt::LeftButton);
    }

    void end()
    {
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                say(QStringLiteral("no confirmation"));
                std::_Exit(4);
            }
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        });
        QTest::mouseClick(&button(board, "ExitButton"), Qt::LeftButton);
    }

    MainForm& board;
    std::minstd_rand dice;
    int left;
    int stopping = 0;
};
} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: history_probe SEED TURNS NAME0 NAME1\n");
        return 2;
    }
    const auto seed = static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10));
    const int turns = std::atoi(argv[2]);
    const QString names[2] = {QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4])};
    auto app = platform::startApplication(argc, argv);
    platform::setSoundSink([](std::string_view, unsigned flags) {
        if (!(flags & platform::SND_ASYNC))
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
    });

    Program program;
    int settled = 0;
    QObject::connect(&program.history, &TurnHistory::longRunChanged, [&] {
        const LongRun& run = program.history.longRun();
        int now = 0;
        for (const QString& name : names)
            if (const RunFigures* figures = run.find(name))
                now += static_cast<int>(figures->turns.turns);
        if (names[0] == names[1])
            now /= 2;
        if (now > settled)
            say(QStringLiteral("settled %1 %2").arg(now).arg(QDateTime::currentMSecsSinceEpoch()));
        settled = now;
    });
    QObject::connect(&program.history, &TurnHistory::stateChanged,
                     [&] { say(program.history.state().sentence()); });
    program.start();
    std::optional<Player> player;
    QTimer::singleShot(0, [&] {
        program.startUp->Player(0).setText(names[0]);
        program.startUp->Player(1).setText(names[1]);
        QTest::mouseClick(&program.startUp->Start(), Qt::LeftButton);
        QTest::mouseClick(&program.orientation->OK(), Qt::LeftButton);
        say(QStringLiteral("board"));
        player.emplace(*program.mainForm, seed, turns > 0 ? turns : -1);
        player->playOn();
    });
    return app->exec() == 0 ? 5 : 6; // the program ends only by Exit
}
