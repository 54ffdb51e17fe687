/*
 * Connects the board's menu entries and their keys to the statistics and rules windows. Each
 * window comes from a factory held in a FormRef, and is placed relative to the board before it is
 * shown. The board's settlement callback keeps an open statistics window up to date.
 */
#include "forms/BoardMenu.h"

#include <QCoreApplication>

using namespace platform;

namespace {
// Over the board as the about box stands: centred across it, a third of the height difference
// down, unrounded and unclamped.
void placeOver(Form& box, const Form& board)
{
    const auto boardLeft = static_cast<float>(board.Left());
    const auto boardWidth = static_cast<float>(board.Width());
    const auto boxWidth = static_cast<float>(box.Width());
    // A board at 1000, 9000 wide, puts a box 6000 wide at 1000 + 3000 / 2 = 2500.
    box.setLeft(boardLeft + (boardWidth - boxWidth) / 2);
    const auto boardTop = static_cast<float>(board.Top());
    const auto boardHeight = static_cast<float>(board.Height());
    const auto boxHeight = static_cast<float>(box.Height());
    box.setTop(boardTop + (boardHeight - boxHeight) / 3);
    box.setShareAbove(1.0 / 3);
}
} // namespace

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
    // The callback holds this object's address, so no turn may settle once the menu is gone.
    board.whenSettled([this] {
        // A statistics window that is not loaded is left alone.
        if (statistics.isLoaded())
            statistics->refresh();
    });
}

void BoardMenu::showStatistics()
{
    // The exchange yields the old flag and sets it, so only the first call places the window.
    if (!std::exchange(statisticsShown, true))
        placeOver(*statistics, window);
    statistics->Show();
}

void BoardMenu::showRules()
{
    placeOver(*rules, window);
    rules->Show();
}
