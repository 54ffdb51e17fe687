#include "forms/BoardMenu.h"

#include "forms/OverTheBoard.h"

#include <QCoreApplication>

using namespace platform;

BoardMenu::BoardMenu(Form& window, Board& board)
    : window(window), menu(window),
      statistics([&board] { return new Statistics(board.statistics()); }), rules([] {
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
        placeOverBoard(*statistics, window);
    statistics->Show();
}

void BoardMenu::showRules()
{
    placeOverBoard(*rules, window);
    rules->Show();
}
