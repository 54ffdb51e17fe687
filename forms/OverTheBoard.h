#pragma once
// How a window stands over the board, the about box's rule, which the rules follow too.

namespace platform {
class Form;
}

// Places `window` over `board`: centred across it, a third of the height difference above it
// and two thirds below, from where the board stands and how large it is now, in single
// precision, unrounded and unclamped (the window may hang off the screen). The horizontal place
// is set before the vertical one. Reading `window`'s size loads it, hidden, if need be. A board
// that still stands by an estimate of its frame moves once its frame is drawn; the window is
// placed over it again then.
void placeOverBoard(platform::Form& window, platform::Form& board);
