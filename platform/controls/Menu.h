#pragma once
// A window's popup menu and its keys. The menu pops up without an event loop of its own: a loop
// that pumps events (a roll) goes on while it is open, and a choice runs nested in that pumping
// as a click does.

#include <functional>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QString>

namespace platform {

// Runs `pressed` when `key` is pressed while `window` is the active window.
void onKey(QWidget& window, const QKeySequence& key, std::function<void()> pressed);

class PopupMenu {
public:
    // The menu of `window`, opened by a right click on the window or a control of it other than
    // a button, by the Menu key and by Shift+F10. Owned by the window.
    explicit PopupMenu(QWidget& window);

    // An item with its caption and the key that chooses it in the window, shown beside it.
    void addItem(const QString& caption, const QKeySequence& key, std::function<void()> chosen);

    // Opens the menu at `global`, or where the focus is; does nothing while it is open.
    void popUp(QPoint global);
    void popUpAtFocus();
    bool isOpen() const;
    QMenu* menu() const { return popup; }

private:
    QPointer<QWidget> window;
    QPointer<QMenu> popup;
};

} // namespace platform
