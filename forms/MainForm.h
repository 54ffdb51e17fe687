#pragma once
// The board window: two dice rows, the status line, the two player panels, About and Exit.

#include "board/Board.h"
#include "forms/About.h"
#include "forms/BoardMenu.h"
#include "history/TurnHistory.h"
#include "platform/controls/Form.h"
#include "platform/layout/Layout.h"

#include <cstdint>
#include <QPointer>

class MainForm : public platform::Form {
    Q_OBJECT
public:
    MainForm();

    void Load() override;
    // Draws a new value for die n and shows its highlight: the window's one public operation.
    void ChangeDiceValue(const std::int16_t& n) { board.ChangeDiceValue(n); }

    // Keeps every turn settled from now on in `history`, which must outlive this window, in a
    // game that starts as the window loads; Exit writes what is queued before the program ends.
    // Without it nothing is kept.
    void keepTurnsIn(TurnHistory& history);
    TurnHistory* turnHistory() const { return history; }

    const platform::Controls& controls() const { return layout; }
    const Board& boardState() const { return board; }
    const BoardMenu& boardMenu() const { return menu; }

protected:
    // A desktop's close (its task bar, a key, a close box it draws anyway) asks as Exit does.
    void closeRequested() override { ExitButton_Click(); }

private:
    // About: places the about box over the board and shows it, not modal; returns at once.
    void Command1_Click();
    // Exit: asks for confirmation; Yes ends the program at once, even inside a roll, and No
    // leaves everything as it was.
    void ExitButton_Click();

    platform::Controls layout;
    Board board;
    platform::FormRef<About> about{[] { return new About; }};
    BoardMenu menu{*this, board};
    QPointer<TurnHistory> history;
};
