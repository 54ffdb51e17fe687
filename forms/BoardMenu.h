#pragma once
// What the board offers beside its own controls: F2 opens the statistics window and F1 the
// rules over the board, and its menu (a right click on the board's ground or panels, the Menu
// key or Shift+F10) offers both. Keys and menu are taken during a roll as a click is, nested in
// its event pumping, and the roll goes on; during a settlement, which handles no events, they
// wait for its end.

#include "board/Board.h"
#include "forms/Orientation.h"
#include "forms/Statistics.h"
#include "platform/controls/Form.h"
#include "platform/controls/Menu.h"

class BoardMenu {
public:
    // Both belong to the board window, which outlives this.
    BoardMenu(platform::Form& window, Board& board);

    const platform::PopupMenu& popupMenu() const { return menu; }

private:
    // Opens the statistics window, the first time where it leaves the board's dice rows, Start
    // buttons and status line in sight, and where it was left after.
    void showStatistics();
    double playBottom() const;
    // Shows the rules over the board; their OK and close box put them away again.
    void showRules();

    platform::Form& window;
    platform::PopupMenu menu;
    platform::FormRef<Statistics> statistics;
    platform::FormRef<Orientation> rules;
    bool statisticsShown = false;
};
