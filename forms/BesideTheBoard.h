#pragma once
// Where a window stands so that the board stays playable: clear of its dice rows, Start buttons
// and status line.

namespace platform {
class Form;
}

// Places `window` on the primary monitor where it leaves the board's play in sight: beside the
// board, right then left, where the screen has room for it; else below the play (over the board's
// player panels and beneath), else above the board; where none has room, below the play all the
// same, running off the screen's foot rather than over the dice. `playBottom` is the lowest edge
// of the play, in twips from the top of the board's client area. From the board's place and
// frame now; a board that still stands by an estimate of its frame moves once its frame is drawn,
// and the window is placed again then. Reading `window`'s size loads it, hidden, if need be.
void placeBesideBoard(platform::Form& window, platform::Form& board, double playBottom);
