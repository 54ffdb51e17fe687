// A helper for test_language: starts the real program in the environment it is given, goes
// through its windows as a player does (names "Ann" and "Ben", Start, OK, then Exit answered
// No) and prints, one per line, what the player reads: the names window's title and prompt, the
// rules window's title, the board's status line and the exit confirmation's title and buttons.

#include "app/Program.h"
#include "forms/MainForm.h"
#include "platform/program/Application.h"

#include <cstdio>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
void say(const char* what, const QString& text)
{
    std::printf("%s=%s\n", what, qPrintable(text));
}
} // namespace

int main(int argc, char** argv)
{
    auto app = platform::startApplication(argc, argv);
    Program program;
    program.start();
    say("title", program.startUp->windowTitle());
    say("prompt", program.startUp->findChild<QLabel*>(QStringLiteral("Label1"))->text());
    program.startUp->Player(0).setText(QStringLiteral("Ann"));
    program.startUp->Player(1).setText(QStringLiteral("Ben"));
    QTest::mouseClick(&program.startUp->Start(), Qt::LeftButton);
    say("rules", program.orientation->windowTitle());
    QTest::mouseClick(&program.orientation->OK(), Qt::LeftButton);
    say("status", program.mainForm->controls().get<platform::Label>("Status").Caption());

    // The confirmation is modal: it is read, and answered No, from inside its own event loop.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            say("confirmation", QStringLiteral("none"));
            std::exit(1);
        }
        say("confirmation", box->windowTitle());
        say("question", box->text());
        say("yes", box->button(QMessageBox::Yes)->text());
        say("no", box->button(QMessageBox::No)->text());
        box->button(QMessageBox::No)->click();
    });
    QTest::mouseClick(&program.mainForm->controls().get<platform::CommandButton>("ExitButton"),
                      Qt::LeftButton);
    std::fflush(stdout);
    return 0;
}
