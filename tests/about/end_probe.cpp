// A helper for test_exit: runs the real program as far as its argument says, then ends it
// that way. Every sound call and every pass of a roll is printed to stdout, and a mark just
// before the step that should end the program; whatever comes after the mark ran after the end.
//
//   exit-yes     on the board, during a roll of die 0: Exit, then a click on Yes
//   exit-enter   the same, answered with Enter
//   close-yes    on the board, during a roll of die 0: a close request from the desktop, then Yes
//   close-names  the names window's close box
//   close-rules  the rules window's close box

#include "app/Module.h"
#include "app/Program.h"
#include "platform/program/Application.h"
#include "platform/program/Random.h"
#include "platform/sound/Sound.h"

#include <cstdio>
#include <cstdlib>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <utility>

namespace {

void say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// Prints the mark, and arranges what would show that the program went on past it: the next
// round of events prints "went on" and leaves with status 3.
void mark(const char* line)
{
    say(line);
    QTimer::singleShot(0, [] {
        say("went on");
        std::_Exit(3);
    });
}

platform::CommandButton& button(MainForm& board, const char* name, int index = platform::NoIndex)
{
    return board.controls().get<platform::CommandButton>(name, index);
}

// Answers the exit confirmation once it is open; a close request opens it a moment after the
// request.
void answerWhenAsked(bool byEnter)
{
    auto* poll = new QTimer;
    QElapsedTimer since;
    since.start();
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, [poll, since, byEnter] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box && since.elapsed() < 10000)
            return;
        poll->stop();
        if (!box || !QTest::qWaitForWindowActive(box)) {
            say("no confirmation");
            std::_Exit(4);
        }
        mark("answer");
        if (byEnter)
            QTest::keyClick(box->focusWidget(), Qt::Key_Return); // where the box's keys go
        else
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    });
    poll->start();
}

} // namespace

int main(int argc, char** argv)
{
    const QString way = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QStringList ways = {"exit-yes", "exit-enter", "close-yes", "close-names", "close-rules"};
    if (!ways.contains(way)) {
        std::fprintf(stderr, "usage: end_probe %s\n", qPrintable(ways.join(QLatin1Char('|'))));
        return 2;
    }
    auto app = platform::startApplication(argc, argv);
    platform::setSoundSink([](std::string_view name, unsigned flags) {
        std::printf("sound %.*s %u\n", static_cast<int>(name.size()), name.data(), flags);
        std::fflush(stdout);
    });

    Program program;
    program.start();
    bool exitClicked = false;
    QTimer::singleShot(0, [&] {
        if (way == QLatin1String("close-names")) {
            mark("close");
            program.startUp->windowHandle()->close();
            return;
        }
        QTest::mouseClick(&program.startUp->Start(), Qt::LeftButton);
        if (way == QLatin1String("close-rules")) {
            mark("close");
            program.orientation->windowHandle()->close();
            return;
        }
        QTest::mouseClick(&program.orientation->OK(), Qt::LeftButton);
        MainForm& board = *program.mainForm;
        platform::setRandomSource([&, byEnter = way == QLatin1String("exit-enter")] {
            say("pass");
            if (!std::exchange(exitClicked, true))
                QTimer::singleShot(0, [&, byEnter] {
                    answerWhenAsked(byEnter);
                    if (way == QLatin1String("close-yes"))
                        board.windowHandle()->close();
                    else
                        QTest::mouseClick(&button(board, "ExitButton"), Qt::LeftButton);
                });
            return 0.5f;
        });
        QTest::mouseClick(&button(board, "StartStopButton", 0), Qt::LeftButton); // the roll
    });
    const int status = app->exec();
    say("event loop returned");
    return status == 0 ? 5 : status;
}
