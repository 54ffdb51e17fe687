#include "forms/MainForm.h"

#include "app/Module.h"
#include "forms/MainFormLayout.h"
#include "forms/OverTheBoard.h"
#include "platform/accessibility/Accessibility.h"
#include "platform/controls/Events.h"
#include "platform/controls/MessageBox.h"

using namespace platform;

namespace {
BoardControls boardControls(const Controls& c)
{
    return BoardControls{
        .StartStopButton = c.array<CommandButton>("StartStopButton", 4),
        .Line1 = c.lineArray("Line1", 12),
        .Line2 = c.lineArray("Line2", 12),
        .Line3 = c.lineArray("Line3", 12),
        .Line4 = c.lineArray("Line4", 12),
        .Line5 = c.lineArray("Line5", 2),
        .Line6 = c.lineArray("Line6", 2),
        .Line7 = c.lineArray("Line7", 2),
        .Line8 = c.lineArray("Line8", 2),
        .NameLabel = c.array<Label>("NameLabel", 2),
        .Score = c.array<Label>("Score", 2),
        .Trial = c.array<Label>("Trial", 6),
        .Status = &c.get<Label>("Status"),
        .GetValueLabel = &c.get<Label>("GetValueLabel"),
    };
}
KeptTurn keptTurn(const SettledTurn& turn)
{
    return KeptTurn{
        .settledAt = QDateTime::currentDateTimeUtc(),
        .player = turn.player,
        .name = PlayerName[static_cast<std::size_t>(turn.player)],
        .faces = {turn.dice[0] + 1, turn.dice[1] + 1},
        .prize = turn.prize,
        .scoreAfter = turn.scoreAfter,
    };
}
} // namespace

MainForm::MainForm()
    : Form(tr("Korvello"), 10200, 6360, CloseBox::None),
      layout(*this, mainFormControls(), mainFormLines()), board(boardControls(layout))
{
    setFont(makeFont({JapaneseGothic, 9.75, true})); // every control with text sets its own
    const auto button = [this](int i) { return &layout.get<CommandButton>("StartStopButton", i); };
    const auto picture = [this](int i) { return &layout.get<PictureBox>("DaisA", i); };
    for (int i = 0; i < 4; ++i)
        connect(button(i), &CommandButton::clicked, this,
                [this, i] { board.StartStopButton_Click(i); });
    connect(&layout.get<CommandButton>("Command1"), &CommandButton::clicked, this,
            [this] { Command1_Click(); });
    connect(&layout.get<CommandButton>("ExitButton"), &CommandButton::clicked, this,
            [this] { ExitButton_Click(); });

    // Whose turn it is and how a turn ended are told only by the status line; the scores move
    // by themselves too.
    announceCaptions(layout.get<Label>("Status"));
    for (int p = 0; p < 2; ++p)
        announceLatestCaption(layout.get<Label>("Score", p));

    setFocusOrder({&layout.get<CommandButton>("ExitButton"), picture(5), picture(4), picture(3),
                   picture(2), picture(1), button(0), picture(0), button(1), button(3), button(2),
                   picture(6), picture(7), picture(8), picture(9), picture(10), picture(11),
                   &layout.get<CommandButton>("Command1")});
}

void MainForm::keepTurnsIn(TurnHistory& kept)
{
    history = &kept;
    board.whenSettled([this](const SettledTurn& turn) {
        if (history)
            history->record(keptTurn(turn));
    });
}

void MainForm::Load()
{
    CenterForm(*this);
    board.Load();
    if (history)
        history->startGame(QDateTime::currentDateTimeUtc(), PlayerName[0], PlayerName[1]);
}

void MainForm::Command1_Click()
{
    placeOverBoard(*about, *this); // loads the box, hidden, if need be
    about->Show();
}

void MainForm::ExitButton_Click()
{
    // The box runs its own event loop: a roll this click interrupted stands still until the answer.
    const int answer =
        MsgBox(tr("終了してもよろしいですか ?"), vbYesNo + vbExclamation, tr("終了の確認"));
    if (answer != vbYes)
        return;
    if (history)
        history->finish(); // bounded: a stalled disk does not hold the end up for long
    End(); // not one more step of the interrupted roll runs
}
