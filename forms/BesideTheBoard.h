#pragma once
// Where a window stands so that the board stays playable: clear of its dice rows, Start buttons
// and status line.

namespace platform {
class Form;
}

// A rectangle on the screen in twips, left and top from the primary monitor's top-left.
struct ScreenArea {
    double left = 0, top = 0, width = 0, height = 0;
    bool operator==(const ScreenArea&) const = default;
};

// Where a window of `width` × `height` stands (its outer frame's left and top, in the returned
// area) beside `board` on a screen of `screenWidth` × `screenHeight`, clear of the board's play,
// which ends `playBottom` down the screen: beside the board, right then left, where the screen
// has room for it; else below the play (over the board's player panels and beneath), else above
// the board; where none has room, below the play all the same, running off the screen's foot
// rather than over the dice. Across, a window above or below stands centred on the board as far
// as the screen allows.
ScreenArea placeBeside(double width, double height, const ScreenArea& board, double playBottom,
                       double screenWidth, double screenHeight);

// Places `window` by placeBeside() on the primary monitor, from the board's place and frame now;
// `playBottom` is the lowest edge of the play in twips from the top of the board's client area.
// A board that still stands by an estimate of its frame moves once its frame is drawn, and the
// window is placed again then. Reading `window`'s size loads it, hidden, if need be.
void placeBesideBoard(platform::Form& window, platform::Form& board, double playBottom);
