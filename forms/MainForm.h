#pragma once
// The board window: two dice rows, the status line, the two player panels, About and Exit.

#include "board/Board.h"
#include "platform/Form.h"
#include "platform/Layout.h"

#include <cstdint>

class MainForm : public platform::Form {
    Q_OBJECT
public:
    MainForm();

    void Load() override;
    // Draws a new value for die n and shows its highlight: the window's one public operation.
    void ChangeDiceValue(const std::int16_t& n) { board.ChangeDiceValue(n); }

    const platform::Controls& controls() const { return layout; }
    const Board& boardState() const { return board; }

private:
    platform::Controls layout;
    Board board;
};
