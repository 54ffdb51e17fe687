/*
 * Binds keys to actions on a window and gives the window a popup menu. Context-menu requests reach
 * the menu through an event filter, the two menu keys through window actions, and both ways end in
 * popUp(), which ignores a request while the menu is open. Each item is a single action shared by
 * window and menu, so its key works with the menu closed too.
 */
#include "platform/controls/Menu.h"

#include <QAbstractButton>
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

namespace platform {

namespace {
QAction* windowAction(QWidget& window, const QKeySequence& key)
{
    auto* action = new QAction(&window);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
    return action;
}

// Opens the menu on the window's context-menu requests, which a control passes up to it unless
// it has a menu of its own; a button's stay with the button.
class MenuRequests : public QObject {
public:
    MenuRequests(QWidget& window, PopupMenu& menu) : QObject(&window), window(window), menu(menu)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &window || event->type() != QEvent::ContextMenu)
            return false;
        auto* request = static_cast<QContextMenuEvent*>(event);
        // A keyboard request doesn't come from a place the user pointed at, so the menu opens at
        // the focused control.
        if (request->reason() == QContextMenuEvent::Keyboard) {
            menu.popUpAtFocus();
            return true;
        }
        // Over bare window area childAt() gives null, the cast stays null and the menu opens.
        // Returning false leaves the event to its usual handling.
        if (qobject_cast<QAbstractButton*>(window.childAt(request->pos())))
            return false;
        menu.popUp(request->globalPos());
        return true;
    }

private:
    QWidget& window;
    PopupMenu& menu;
};
} // namespace

void onKey(QWidget& window, const QKeySequence& key, std::function<void()> pressed)
{
    // With the window as context, the connection ends when the window is destroyed.
    QObject::connect(windowAction(window, key), &QAction::triggered, &window,
                     [pressed = std::move(pressed)] { pressed(); });
}

PopupMenu::PopupMenu(QWidget& window) : window(&window), popup(new QMenu(&window))
{
    // The window owns the filter and the key actions, yet they refer back to this object, which
    // must therefore stay at its address while the window can deliver events to them.
    new MenuRequests(window, *this);
    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)})
        onKey(window, key, [this] { popUpAtFocus(); });
}

void PopupMenu::addItem(const QString& caption, const QKeySequence& key,
                        std::function<void()> chosen)
{
    // The window's action takes the key; the menu's item shows it and does the same.
    QAction* item = windowAction(*window, key);
    item->setText(caption);
    QObject::connect(item, &QAction::triggered, window, [chosen = std::move(chosen)] { chosen(); });
    // Adding the action does not pass ownership to the menu; the window remains its parent.
    popup->addAction(item);
}

void PopupMenu::popUp(QPoint global)
{
    if (isOpen())
        return;
    popup->popup(global);
}

void PopupMenu::popUpAtFocus()
{
    QWidget* focus = window->focusWidget();
    // Without a focused child the window itself serves. The menu's corner goes to the middle: a
    // control of 200 by 40 pixels gives the point 100, 20 inside it.
    QWidget* at = focus ? focus : window.data();
    popUp(at->mapToGlobal(QPoint(at->width() / 2, at->height() / 2)));
}

bool PopupMenu::isOpen() const
{
    return popup->isVisible();
}

} // namespace platform
