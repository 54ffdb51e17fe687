/*
 * Works out a window's place over the board and, while the board's frame is still settling,
 * repeats the whole placement once that frame is learnt.
 */
#include "forms/OverTheBoard.h"

#include "platform/controls/Form.h"

#include <memory>
#include <QObject>

using platform::Form;

void placeOverBoard(Form& window, Form& board)
{
    const auto boardLeft = static_cast<float>(board.Left());
    const auto boardWidth = static_cast<float>(board.Width());
    const auto width = static_cast<float>(window.Width());
    window.setLeft(boardLeft + (boardWidth - width) / 2);
    const auto boardTop = static_cast<float>(board.Top());
    const auto boardHeight = static_cast<float>(board.Height());
    const auto height = static_cast<float>(window.Height());
    // A board at 1000 and 6360 high puts a window 3795 high at 1000 + 2565 / 3 = 1855.
    window.setTop(boardTop + (boardHeight - height) / 3);
    // A frame drawn other than estimated moves the window by the same rule.
    window.setShareAbove(1.0 / 3);
    if (!board.isSettling())
        return;
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = QObject::connect(&board, &Form::frameLearnt, &window, [&window, &board, once] {
        // Disconnected first, as the call below may connect anew.
        QObject::disconnect(*once);
        placeOverBoard(window, board);
    });
}
