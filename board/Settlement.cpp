/*
 * Takes the turn fee from the current player's score and later settles the roll. The running
 * numbers live in captions, so each change reads a label's text, adds to it and writes it back.
 * SettleTurn picks the prize from the two dice, counts it up on screen and hands over to
 * endSettlement, which records the turn and then calls the listeners.
 */
#include "board/Board.h"
#include "board/NumberText.h"
#include "platform/program/Translations.h"
#include "platform/sound/Sound.h"

#include <cmath>
#include <QCoreApplication>

using platform::SND_SYNC;
using platform::sndPlaySoundA;

// Both procedures process no event: their sounds play synchronously, and the labels that must
// show meanwhile are repainted at once.

void Board::addToCaption(platform::Label& label, std::int16_t amount)
{
    label.setCaption(numberText(readNumber(label.Caption()) + static_cast<double>(amount)));
}

void Board::ChargeTurnFee()
{
    DisableStartStopButtons();
    addToCaption(c.Score(CurrentPlayer), -300);
}

void Board::SettleTurn()
{
    DisableStartStopButtons();
    const int p = CurrentPlayer;
    addToCaption(c.Trial(p * 3), 1);

    std::int16_t Prize;
    if (DiceValues[0] == DiceValues[1]) {
        Prize = DiceValues[0] == 0 ? 5000 : 1000;
        c.Status->setCaption(platform::translateWithPlace(
            "Board", QT_TRANSLATE_NOOP("Board", "おめでとうございます！ %1 ポイント獲得です！"),
            numberText(Prize)));
        c.Status->Refresh();
        if (DiceValues[0] == 0) {
            sndPlaySoundA("Tada.wav", SND_SYNC);
            addToCaption(c.Trial(p * 3 + 2), 1);
        } else {
            sndPlaySoundA("Canbe.wav", SND_SYNC);
            addToCaption(c.Trial(p * 3 + 1), 1);
        }
    } else {
        c.Status->setCaption(QCoreApplication::translate("Board", "残念でした。"));
        c.Status->Refresh();
        Prize = 0;
        sndPlaySoundA("Down.wav", SND_SYNC);
    }

    c.GetValueLabel->setCaption(numberText(Prize));
    c.GetValueLabel->Refresh();
    if (Prize == 0) {
        endSettlement(p, Prize);
        return;
    }

    // Starting at 1 gives Prize / 50 steps: for 1000 the counter runs 1, 51 and so on to 951,
    // twenty steps that each move 50 from the pending prize to the score.
    for (std::int16_t counter = 1; counter <= Prize; counter += 50) {
        addToCaption(c.Score(p), 50);
        addToCaption(*c.GetValueLabel, -50);
        c.Score(p).Refresh();
        c.GetValueLabel->Refresh();
        sndPlaySoundA("Chick.wav", SND_SYNC);
    }
    endSettlement(p, Prize);
}

void Board::endSettlement(int player, std::int16_t prize)
{
    // Recorded before the listeners run, so one that reads statistics() finds this turn counted.
    Statistics.record(player, prize);
    // The score is read from its caption, so the count-up must be finished by now.
    const SettledTurn turn{
        .player = player,
        .dice = DiceValues,
        .prize = prize,
        .scoreAfter = std::llround(readNumber(c.Score(player).Caption())),
    };
    for (const auto& settled : Settled)
        settled(turn);
}
