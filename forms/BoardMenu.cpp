/*
 * Opens two side windows from keys or a popup menu, each created by its factory when first needed.
 * A settled turn refreshes the statistics window only if it is loaded, since that window fills
 * itself on loading. The statistics are placed once, the rules anew at every opening.
 */
#include "forms/BoardMenu.h"

#include "forms/BesideTheBoard.h"
#include "forms/MainForm.h"
#include "forms/OverTheBoard.h"
#include "platform/controls/Twips.h"

#include <QCoreApplication>

using namespace platform;

BoardMenu::BoardMenu(Form& window, Board& board)
    : window(window), menu(window), statistics([this, &board] {
          // Runs when the window is created, not here: MainForm constructs its menu before its
          // history pointer, which is not yet readable at this point.
          auto* mainForm = qobject_cast<MainForm*>(&this->window);
          return new Statistics(board.statistics(), mainForm ? mainForm->turnHistory() : nullptr);
      }),
      rules([] {
          auto* form = new Orientation(CloseBox::Unloads);
          QObject::connect(&form->OK(), &CommandButton::clicked, form, [form] { form->Hide(); });
          return form;
      })
{
    menu.addItem(QCoreApplication::translate("BoardMenu", "統計"), QKeySequence(Qt::Key_F2),
                 [this] { showStatistics(); });
    menu.addItem(QCoreApplication::translate("BoardMenu", "ゲームの説明"), QKeySequence(Qt::Key_F1),
                 [this] { showRules(); });
    board.whenSettled([this](const SettledTurn&) {
        if (statistics.isLoaded())
            statistics->refresh();
    });
}

void BoardMenu::showStatistics()
{
    if (!std::exchange(statisticsShown, true))
        placeBesideBoard(*statistics, window, playBottom());
    statistics->Show();
}

void BoardMenu::showRules()
{
    placeOverBoard(*rules, window);
    rules->Show();
}

// The foot of the status line, the lowest of the dice rows, their Start buttons and itself.
double BoardMenu::playBottom() const
{
    const auto* status = window.findChild<QWidget*>(QStringLiteral("Status"));
    // bottom() is the last pixel row inside the label: at y 300 and 20 high it is 319, and the
    // foot is 320.
    return status ? pixelsToTwips(status->geometry().bottom() + 1) : 0;
}
