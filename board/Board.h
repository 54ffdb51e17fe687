#pragma once
// The board's state and procedures: the turn cycle, the dice roll and the settlement of a turn.
// It drives the board window's controls through the platform layer and owns no widget.

#include "board/TurnStatistics.h"
#include "platform/controls/ControlArray.h"
#include "platform/controls/Controls.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// The controls of the board window that the game writes at run time.
struct BoardControls {
    platform::ControlArray<platform::CommandButton> StartStopButton; // die*2 + player
    // Highlight edges around DaisA(die*6 + value): bottom, top, left, right.
    platform::ControlArray<platform::Line> Line1, Line2, Line3, Line4;
    // Frame of player p: top, left, bottom, right.
    platform::ControlArray<platform::Line> Line5, Line6, Line7, Line8;
    platform::ControlArray<platform::Label> NameLabel;
    platform::ControlArray<platform::Label> Score;
    platform::ControlArray<platform::Label>
        Trial; // player*3 + counter (0 trials, 1 hits, 2 big hits)
    platform::Label* Status = nullptr;
    platform::Label* GetValueLabel = nullptr;
};

// A turn as its settlement ended: who rolled, what the dice showed, what it paid and the score
// it left.
struct SettledTurn {
    int player = 0;
    std::array<std::int16_t, 2> dice{0, 0}; // die values, 0 to 5 (the pips minus one)
    std::int16_t prize = 0;                 // 0, 1000 or 5000
    std::int64_t scoreAfter = 0;            // the player's score, the prize counted in
};

class Board {
public:
    explicit Board(BoardControls controls) : c(std::move(controls)) {}

    // What the board window's load event does after centring: names into the panels and the
    // first turn set up for player 0.
    void Load();

    // The Click event of every Start/Stop button. A roll runs inside the Start invocation; the Stop
    // click runs nested in its event pumping and only ends the loop. The index plays no part.
    void StartStopButton_Click(int index);

    // Draws a new value for die n and shows it.
    void ChangeDiceValue(const std::int16_t& n);

    bool rolling() const { return Rolling; }
    std::int16_t diceValue(int die) const { return DiceValues[static_cast<std::size_t>(die)]; }
    std::int16_t diceIndex() const { return DiceIndex; }
    std::int16_t currentPlayer() const { return CurrentPlayer; }

    // The settled turns so far, counted as each settlement ends.
    const TurnStatistics& statistics() const { return Statistics; }
    // Runs `settled` each time a settlement ends, its count-up done and counted, before the turn
    // passes on; nothing in it may pump events. Each one given runs, in the order given.
    void whenSettled(std::function<void(const SettledTurn&)> settled)
    {
        Settled.push_back(std::move(settled));
    }

private:
    void ShowDiceFace(const std::int16_t& v);
    void ShowCurrentPlayer();
    void UpdateStartStopButtons();
    void DisableStartStopButtons();
    void ChargeTurnFee();
    void SettleTurn();
    void endSettlement(int player, std::int16_t prize);
    void setHighlight(int picture, bool visible);
    void addToCaption(platform::Label& label, std::int16_t amount);

    BoardControls c;
    bool Rolling = false;
    std::array<std::int16_t, 2> DiceValues{0, 0};
    std::int16_t DiceIndex = 0;
    std::int16_t CurrentPlayer = 0;
    bool StopToggle = false; // kept between invocations of StartStopButton_Click
    TurnStatistics Statistics;
    std::vector<std::function<void(const SettledTurn&)>> Settled;
};
