#include "forms/BesideTheBoard.h"

#include "platform/controls/Form.h"
#include "platform/controls/Twips.h"

#include <algorithm>
#include <memory>
#include <QObject>

using namespace platform;

namespace {
// `at` moved as little as it takes to stand on the screen, where it is no larger than the screen.
double onScreen(double at, double size, double screen)
{
    return std::max(0.0, std::min(at, screen - size));
}
} // namespace

ScreenArea placeBeside(double width, double height, const ScreenArea& board, double playBottom,
                       double screenWidth, double screenHeight)
{
    const double right = board.left + board.width;
    const double besideTop = onScreen(board.top, height, screenHeight);
    const double centred = onScreen(board.left + (board.width - width) / 2, width, screenWidth);
    const auto at = [&](double left, double top) { return ScreenArea{left, top, width, height}; };
    if (height <= screenHeight) {
        if (right + width <= screenWidth)
            return at(right, besideTop);
        if (board.left - width >= 0)
            return at(board.left - width, besideTop);
    }
    if (width <= screenWidth && playBottom + height > screenHeight && board.top - height >= 0)
        return at(centred, board.top - height);
    return at(centred, playBottom);
}

void placeBesideBoard(Form& window, Form& board, double playBottom)
{
    // The client area's top on the screen: the frame's bottom edge is as wide as its sides.
    const double clientWidth = pixelsToTwips(board.width());
    const double clientHeight = pixelsToTwips(board.height());
    const double border = std::max(0.0, (board.Width() - clientWidth) / 2);
    const double clientTop = board.Top() + board.Height() - border - clientHeight;
    const ScreenArea place = placeBeside(window.Width(), window.Height(),
                                         {board.Left(), board.Top(), board.Width(), board.Height()},
                                         clientTop + playBottom, ScreenWidth(), ScreenHeight());
    window.setLeft(place.left);
    window.setTop(place.top);
    // A frame drawn other than estimated keeps the window's top where it was put.
    window.setShareAbove(0);
    if (!board.isSettling())
        return;
    auto once = std::make_shared<QMetaObject::Connection>();
    *once =
        QObject::connect(&board, &Form::frameLearnt, &window, [&window, &board, playBottom, once] {
            QObject::disconnect(*once);
            placeBesideBoard(window, board, playBottom);
        });
}
