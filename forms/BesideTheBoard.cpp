#include "forms/BesideTheBoard.h"

#include "platform/controls/Form.h"
#include "platform/controls/Twips.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <QObject>

using namespace platform;

namespace {
struct Place {
    double left, top;
};

// `at` moved as little as it takes to stand on the screen, where it is no larger than the screen.
double onScreen(double at, double size, double screen)
{
    return std::max(0.0, std::min(at, screen - size));
}

// The first place, in order of preference, where the whole window is on the screen and clear of
// the play; none where the screen has no such room.
std::optional<Place> firstRoom(Form& window, Form& board, double playBottom)
{
    const double w = window.Width(), h = window.Height();
    const double screenW = ScreenWidth(), screenH = ScreenHeight();
    const double left = board.Left(), top = board.Top();
    const double right = left + board.Width();
    const double centred = onScreen(left + (board.Width() - w) / 2, w, screenW);
    if (h <= screenH) {
        const double besideTop = onScreen(top, h, screenH);
        if (right + w <= screenW)
            return Place{right, besideTop};
        if (left - w >= 0)
            return Place{left - w, besideTop};
    }
    if (w > screenW)
        return std::nullopt;
    if (playBottom + h <= screenH)
        return Place{centred, playBottom};
    if (top - h >= 0)
        return Place{centred, top - h};
    return std::nullopt;
}
} // namespace

void placeBesideBoard(Form& window, Form& board, double playBottom)
{
    // The client area's top on the screen: the frame's bottom edge is as wide as its sides.
    const double clientWidth = pixelsToTwips(board.width());
    const double clientHeight = pixelsToTwips(board.height());
    const double border = std::max(0.0, (board.Width() - clientWidth) / 2);
    const double clientTop = board.Top() + board.Height() - border - clientHeight;
    const double play = clientTop + playBottom;

    const std::optional<Place> room = firstRoom(window, board, play);
    const Place place =
        room.value_or(Place{onScreen(board.Left() + (board.Width() - window.Width()) / 2,
                                     window.Width(), ScreenWidth()),
                            play});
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
