/*
 * Runs the turn cycle: each player rolls die 0, then die 1, and the turn settles before the other
 * player is up. One click handler serves both Start and Stop, and Rolling tells them apart. The
 * Start invocation stays in its loop until a nested Stop invocation clears Rolling, then moves the
 * game on. DiceIndex and CurrentPlayer decide which button, frame and dice pictures are in use.
 */
#include "app/Module.h"
#include "board/Board.h"
#include "platform/controls/Events.h"
#include "platform/program/Random.h"
#include "platform/program/Translations.h"
#include "platform/sound/Sound.h"

#include <cmath>
#include <QCoreApplication>

using platform::SND_ASYNC;
using platform::sndPlaySoundA;

void Board::Load()
{
    c.NameLabel(0).setCaption(PlayerName[0]);
    c.NameLabel(1).setCaption(PlayerName[1]);
    Rolling = false;
    DiceValues = {0, 0};
    DiceIndex = 0;
    CurrentPlayer = 0;
    ShowCurrentPlayer();
    UpdateStartStopButtons();
}

void Board::StartStopButton_Click(int /*index*/)
{
    Rolling = !Rolling;
    // The stake is due once per turn, so only the start of die 0 clears both dice and charges it.
    if (Rolling && DiceIndex == 0) {
        for (int i = 0; i <= 11; ++i)
            setHighlight(i, false);
        ChargeTurnFee();
    }
    if (Rolling)
        sndPlaySoundA("A_icon.wav", SND_ASYNC);
    UpdateStartStopButtons();

    while (Rolling) {
        ChangeDiceValue(DiceIndex);
        platform::DoEvents(); // the Stop click arrives here, nested
    }

    // Each roll flips this twice. The nested Stop finishes first and turns it true, so it skips
    // the block below; the Start invocation then turns it false and enters it.
    StopToggle = !StopToggle;
    if (!StopToggle) { // the invocation that ran the loop: move the game on
        if (DiceIndex == 1)
            SettleTurn();
        DiceIndex += 1;
        if (DiceIndex == 2) {
            DiceIndex = 0;
            CurrentPlayer += 1;
        } else {
            sndPlaySoundA("A_icon.wav", SND_ASYNC);
        }
        // Wrapped before ShowCurrentPlayer, which uses it as an index into PlayerName.
        if (CurrentPlayer == 2)
            CurrentPlayer = 0;
        ShowCurrentPlayer();
    }
    UpdateStartStopButtons();
}

void Board::ChangeDiceValue(const std::int16_t& n)
{
    const float r = platform::Rnd();
    // For r from 0 up to but not including 1 this gives 0 to 5: 0.5 gives 3, 0.99 gives 5.
    DiceValues[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(std::floor(6.0 * r));
    ShowDiceFace(DiceValues[static_cast<std::size_t>(n)]);
}

void Board::ShowDiceFace(const std::int16_t& v)
{
    // Pictures are numbered in blocks of six per die: value 3 on die 1 lights picture 9 and clears
    // the rest of 6 to 11.
    for (int i = 0; i <= 5; ++i)
        setHighlight(DiceIndex * 6 + i, i == v);
}

void Board::setHighlight(int picture, bool visible)
{
    c.Line1(picture).setVisible(visible);
    c.Line2(picture).setVisible(visible);
    c.Line3(picture).setVisible(visible);
    c.Line4(picture).setVisible(visible);
}

void Board::ShowCurrentPlayer()
{
    for (int i = 0; i <= 1; ++i) {
        const bool current = i == CurrentPlayer;
        c.Line5(i).setVisible(current);
        c.Line6(i).setVisible(current);
        c.Line7(i).setVisible(current);
        c.Line8(i).setVisible(current);
    }
    c.Status->setCaption(
        platform::translateWithPlace("Board", QT_TRANSLATE_NOOP("Board", "%1 さんの番です."),
                                     PlayerName[static_cast<std::size_t>(CurrentPlayer)]));
}

void Board::UpdateStartStopButtons()
{
    if (CurrentPlayer < 0 || CurrentPlayer > 1 || DiceIndex < 0 || DiceIndex > 1)
        return;
    // Die 1 of player 0 gives button 2; the other three are disabled and keep their captions.
    const int enabled = DiceIndex * 2 + CurrentPlayer;
    for (int i = 0; i <= 3; ++i)
        c.StartStopButton(i).setEnabled(i == enabled);
    c.StartStopButton(enabled).setCaption(Rolling ? QCoreApplication::translate("Board", "Stop")
                                                  : QCoreApplication::translate("Board", "Start"));
}

void Board::DisableStartStopButtons()
{
    for (int i = 0; i <= 3; ++i)
        c.StartStopButton(i).setEnabled(false);
}
